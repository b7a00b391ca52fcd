#pragma once

namespace sequora {

/// The crosshair's icon.
enum class CursorIconTypes {
    Empty,   ///< The plain crosshair.
    Active,  ///< Something usable.
    Ad,      ///< A pickup that costs a rewarded ad.
    IAP,     ///< A shop counter or a paid pickup.
    Inspect, ///< A symptom that has not been found yet.
    Aim,     ///< The plain crosshair while a weapon is in hand.
    SkipAd,  ///< Like Ad, while the player holds skip-ad tickets.
};

} // namespace sequora

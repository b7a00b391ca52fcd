#pragma once

// A value's name is the placement that the ad network and the statistics are told.

namespace sequora {

enum class InterstitialPlacementTypes {
    OnExitPause,
    OnExitSleep,
    OnFinishInspection,
    OnCallNext,
    OnExitShop,
    AdPause,
    OnHeal,
    OnExitCampResourceUI,
    OnExitCampLivingUI,
    OnExitCampGeneratorUI,
    OnExitUpgradeSequoraUI,
    OnCompleteBossFight,
    OnPlayerStuck,
    OnExitDestroyZone,
    OnClaimDailyReward,
    OnCollectChristmasTreeGift,
};

/// Each name also completes the text key "Rewarded_{0}".
enum class RewardedPlacementTypes {
    FreeMoney,
    WakeHealthy,
    WeaponRent,
    Spray,
    Syringe,
    Bribe,
    Halloween,
    DestroyZoneOption,
    ExtraLabResource,
    EvacuationNow,
    Christmas,
};

enum class BannerPlacementTypes { Banner_Default };

} // namespace sequora

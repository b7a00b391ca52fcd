#pragma once

#include "engine/core/fields.h"

namespace sequora {

/// The value is the renderer's quality level.
enum class QualityTypes { Low, Middle, High };

/// The player's switches. They are stored with the game, not in the preferences.
struct SettingsData {
    bool Sound = true;
    bool Vibrate = true;
    /// The movement pad follows the finger instead of staying in its corner.
    bool Joystick = true;
    QualityTypes Quality = QualityTypes::Low;
    bool RateDone = false;
    /// How fast a drag turns the view.
    int SensivityLevel = 5;
    bool AutoAim = true;
    bool Music = true;
    ENGINE_FIELDS(Sound, Vibrate, Joystick, Quality, RateDone, SensivityLevel, AutoAim, Music)

    bool IsEqual(const SettingsData& other) const { return *this == other; }
    void Copy(const SettingsData& other) { *this = other; }

    bool operator==(const SettingsData&) const = default;
};

} // namespace sequora

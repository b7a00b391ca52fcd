#pragma once

#include "foundation/settings/settings_data.h"
#include "foundation/singleton_behaviour.h"

namespace sequora {

/// The player's switches in the live record. A change raises nothing and reaches the disk with the next save.
class Settings final : public SingletonBehaviourDontDestroy<Settings> {
public:
    bool Sound() const { return Stored().Sound; }
    /// Whether sounds play: before the settings exist, they do.
    static bool IsSoundOn() {
        const engine::Handle<Settings> settings = Instance();
        return !settings || settings->Sound();
    }
    bool Music() const { return Stored().Music; }
    bool Vibrate() const { return Stored().Vibrate; }
    bool Joystick() const { return Stored().Joystick; }
    QualityTypes Quality() const { return Stored().Quality; }
    int SensivityLevel() const { return Stored().SensivityLevel; }

    void UpdateSound(bool isOn) { Stored().Sound = isOn; }
    void UpdateMusic(bool isOn) { Stored().Music = isOn; }
    void UpdateVibrate(bool isOn) { Stored().Vibrate = isOn; }
    void UpdateJoystick(bool isDynamic) { Stored().Joystick = isDynamic; }
    void UpdateQuality(QualityTypes quality) { Stored().Quality = quality; }
    void UpdateSensitivty(int level) { Stored().SensivityLevel = level; }

private:
    static SettingsData& Stored();
};

} // namespace sequora

#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct BossFightSettingsSO;
struct SaveData;

enum class NotificationTypes { Day, Survivors, Boss, CampResources, Bribe };

/// settings/services/notifications.json. Days are stored day numbers.
struct NotificationSettings {
    /// From this day on a reminder may speak of bribes.
    int MinDayToBribe = 5;
    ENGINE_FIELDS(MinDayToBribe)

    static const NotificationSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// Two reminders, one and two days ahead, scheduled each time the game loses focus once the tutorial is over, and
/// cancelled when it comes back. They are drawn among those that make sense for the saved game.
class Notificator final : public engine::Behaviour {
public:
    static constexpr double DaySeconds = 86400;
    /// The draws for one reminder before the last draw stands.
    static constexpr int MaxDraws = 51;

    static Notificator& Build(engine::Object& object);

    /// The reminders that make sense for the record, in the order of NotificationTypes.
    std::vector<NotificationTypes> Candidates(const SaveData& data) const;
    /// Two of the candidates, drawn at random, different whenever there are two to choose from.
    static std::vector<NotificationTypes> Choose(const std::vector<NotificationTypes>& candidates);
    std::string TextOf(NotificationTypes type, const SaveData& data) const;
    bool IsInitialized() const { return _isInitialized; }

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void OnFocus(bool hasFocus);
    void Schedule();

    const NotificationSettings* _settings = nullptr;
    const BossFightSettingsSO* _bossFightConfig = nullptr;
    int _dayToStartUseResources = 3;
    bool _isInitialized = false;
};

} // namespace sequora

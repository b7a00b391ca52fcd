/*
 * Schedules two reminders when the game loses focus and withdraws them when it regains it. A
 * loaded save whose tutorial is over, or the end of the tutorial itself, first initializes the
 * scheduler; until then focus changes do nothing. On losing focus the saved record passes through
 * three steps: Candidates lists the kinds that fit it, Choose draws two of them, and TextOf words
 * each one. The settings gathered by Build must be in place by then.
 */
#include "services/notificator.h"

#include "combat/fight/boss_fight_settings.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/input/application.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "platform/notifications.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {
namespace {

platform::Notifications& Scheduler() { return platform::Notifications::Current(); }

// Puts the name of the kind into a localization key: the pattern Notification_{0}_Header gives
// Notification_Day_Header for Day. A new kind therefore needs texts under such keys.
std::string Key(std::string_view pattern, NotificationTypes type) { return Format(pattern, EnumName(type)); }

} // namespace

const NotificationSettings& NotificationSettings::Load() {
    return LoadSettings<NotificationSettings>("services/notifications");
}

void NotificationSettings::Check(const JsonIn& in) const {
    in.Require(MinDayToBribe >= 0, "MinDayToBribe", "must be at least 0");
}

Notificator& Notificator::Build(Object& object) {
    Notificator& notificator = object.Add<Notificator>();
    notificator._settings = &NotificationSettings::Load();
    notificator._bossFightConfig = &BossFightSettingsSO::Load();
    notificator._dayToStartUseResources = CampZoneSettingsSO::Load().DayToStartUseResources;
    return notificator;
}

void Notificator::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &Notificator::OnLoadSave);
    // OnLoadSave turns away a save whose tutorial is unfinished, so the record is passed through
    // it again once the tutorial ends.
    Listen(Tutorial::OnFinishTutorial, [this] { OnLoadSave(SaveSystem::Data()); });
    Listen(Application::OnFocus, &Notificator::OnFocus);
}

void Notificator::OnLoadSave(SaveData& data) {
    (void)Scheduler().WasOpenedFromNotification();
    // Comes before the test below, so that reminders left from an earlier run are withdrawn even
    // when the tutorial is unfinished.
    Scheduler().CancelAll();
    if (!data.Tutorial.IsCompleted || _isInitialized) return;
    _isInitialized = true;
    Scheduler().Initialize();
}

void Notificator::OnFocus(bool hasFocus) {
    // Schedule reads the saved record, so there must be a save system to ask.
    if (!_isInitialized || !SaveSystem::Instance()) return;
    if (hasFocus)
        Scheduler().CancelAll();
    else
        Schedule();
}

// Day and Survivors go in unconditionally, so Choose gets at least two kinds from here. The two
// day limits differ: with _dayToStartUseResources at 3 an empty store counts from day 4, while
// MinDayToBribe at 5 already admits day 5.
std::vector<NotificationTypes> Notificator::Candidates(const SaveData& data) const {
    const int day = data.Day.Number;
    std::vector<NotificationTypes> candidates{NotificationTypes::Day, NotificationTypes::Survivors};
    if (_bossFightConfig->GetDaysToBossFight(day) > 0) candidates.push_back(NotificationTypes::Boss);
    const CampZoneSaveData& camp = data.Camp;
    const bool isAStoreEmpty = camp.GetResource(CampResourceTypes::Water) == 0 ||
                               camp.GetResource(CampResourceTypes::Food) == 0 ||
                               camp.GetResource(CampResourceTypes::Aid) == 0;
    if (day > _dayToStartUseResources && isAStoreEmpty) candidates.push_back(NotificationTypes::CampResources);
    if (day >= _settings->MinDayToBribe) candidates.push_back(NotificationTypes::Bribe);
    return candidates;
}

std::vector<NotificationTypes> Notificator::Choose(const std::vector<NotificationTypes>& candidates) {
    std::vector<NotificationTypes> chosen;
    if (candidates.empty()) return chosen;
    const int count = static_cast<int>(candidates.size());
    for (int index = 0; index < 2; ++index) {
        NotificationTypes draw = candidates[Random().Range(0, count)];
        // The first draw and at most 50 repeats make up MaxDraws. The bound ends the loop when the
        // only candidate is already chosen; that kind then stands twice.
        for (int draws = 1; draws < MaxDraws && std::ranges::find(chosen, draw) != chosen.end(); ++draws)
            draw = candidates[Random().Range(0, count)];
        chosen.push_back(draw);
    }
    return chosen;
}

std::string Notificator::TextOf(NotificationTypes type, const SaveData& data) const {
    const std::string& prefix = Localize(Key("Notification_{0}_Prefix", type));
    const std::string& postfix = Localize(Key("Notification_{0}_Postfix", type));
    switch (type) {
    case NotificationTypes::Day: return Format("{0} {1} {2}", prefix, data.Day.Number, postfix);
    case NotificationTypes::Survivors: return Format("{0} {1} {2}", prefix, data.Analytics.NextCounter, postfix);
    case NotificationTypes::Boss:
        return Format("{0} {1} {2}", prefix, _bossFightConfig->GetDaysToBossFight(data.Day.Number), postfix);
    case NotificationTypes::CampResources:
    case NotificationTypes::Bribe: return prefix + " " + postfix;
    }
    return prefix;
}

void Notificator::Schedule() {
    const SaveData& data = SaveSystem::Data();
    const std::vector<NotificationTypes> chosen = Choose(Candidates(data));
    for (std::size_t index = 0; index < chosen.size(); ++index) {
        const NotificationTypes type = chosen[index];
        // The first reminder is due after 86400 seconds, the second after 172800. Both texts carry
        // the numbers of the save as it is now.
        Scheduler().Send({.Title = Localize(Key("Notification_{0}_Header", type)),
                          .Text = TextOf(type, data),
                          .DelaySeconds = DaySeconds * static_cast<double>(index + 1),
                          .SmallIcon = "small",
                          .LargeIcon = "large",
                          .Data = std::string(EnumName(type))});
    }
}

} // namespace sequora

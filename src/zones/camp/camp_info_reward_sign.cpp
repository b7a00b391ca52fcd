/*
 * Fills the convoy board in two parts: Start writes the header, icons and rewards once, while
 * UpdateValues rewrites the countdown and the head count at each new day and each capacity change.
 * Both read the settings through the zone handle that Build stored.
 */
#include "zones/camp/camp_info_reward_sign.h"

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/day_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {

void CampInfoRewardSign::OnEnable() {
    Listen(DayManager::OnNewDay, &CampInfoRewardSign::UpdateValues);
    // The event's own numbers are ignored: the load is read anew from the zone, and the day from
    // the save.
    Listen(Zone::OnUpdateCapacity, [this](int, int) { UpdateValues(SaveSystem::Data().Day.Number); });
}

void CampInfoRewardSign::Start() {
    const CampZoneSettingsSO& settings = _zone->Settings();
    _rewardHeader->SetText(Localize("Camp_RewardPanel_Header"));
    for (const NPCCampConditionTypes condition : EnumValues<NPCCampConditionTypes>) {
        _emojiIcons[ToInt(condition)]->SetSprite(settings.GetEmoji(condition));
        _rewardTexts[ToInt(condition)]->SetText(Format("{0}$", settings.GetReward(condition).Amount));
    }
}

void CampInfoRewardSign::UpdateValues(int day) {
    const CampZoneSettingsSO& settings = _zone->Settings();
    // The coming night belongs to day + 1, while the countdown runs from the stored day. With day
    // 4 and the next convoy on day 7, the board shows 7 - 4 = 3.
    if (settings.IsEvacuationToday(day + 1))
        _evacuationDaysText->SetText(Localize("Camp_RewardPanel_EvacuationToday"));
    else
        _evacuationDaysText->SetText(Format("{0}: {1} {2}", Localize("Camp_RewardPanel_UntilEvacuationDays"),
                                            settings.GetClosestEvacuationDayNumber(day + 1) - day,
                                            Localize("SleepUI_NewDayEvent_Days")));
    const int load = _zone->Load();
    // The size of the day itself, not of the coming night: the board's own reckoning.
    const int size = settings.GetClosestEvacuationSize(day);
    // A load equal to the size is enough: 9 of 10 shows the shortage, 10 of 10 does not.
    if (load < size) {
        _enoughPeopleText->SetColor(_notEnoughColor);
        _enoughPeopleText->SetText(Format("{0}: {1}/{2}", Localize("Camp_RewardPanel_NotEnoughPeople"), load, size));
    } else {
        _enoughPeopleText->SetColor(_enoughColor);
        _enoughPeopleText->SetText(Localize("Camp_RewardPanel_EnoughPeople"));
    }
}

} // namespace sequora

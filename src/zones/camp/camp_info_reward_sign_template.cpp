/*
 * Lays the convoy board out as one column: heading, a row of reward cells, a divider, the
 * countdown and the head count. Start and UpdateValues write the contents later, so Build sets
 * only the zone, the two colours and the handles.
 */
#include "engine/canvas/image.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_info_reward_sign.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {

CampInfoRewardSign& CampInfoRewardSign::Build(Object& object, CampZone& zone) {
    using namespace kit;
    CampInfoRewardSign& sign = object.Add<CampInfoRewardSign>();
    sign._zone = zone;
    sign._enoughColor = theme::Good;
    sign._notEnoughColor = theme::Bad;
    Object& board = object.AddChild("Board", {}, {0, 180, 0});
    // At 300 units a metre the sign is 510 by 390 units; the fixed heights below, 56 + 70 + 56 +
    // 56 = 238, leave 152 for the divider and the gaps.
    Object& column =
        AddWorldSign(board, "RewardSign", {.Metres = {1.7f, 1.3f}, .UnitsPerMetre = 300, .HasPlate = false});
    sign._rewardHeader = AddHeading(column, "", {.Name = "RewardHeader", .Box = box::Sized(Auto, 56), .Size = 40});
    Object& rewards = AddRow(column, {.Name = "Rewards", .Box = box::Sized(Auto, 70), .Gap = 18, .Stretches = false});
    // Start indexes both lists by the condition's number, so the cells must be added in that
    // order.
    for (int condition = 0; condition < 3; ++condition) {
        Object& cell = AddRow(rewards, {.Gap = 6, .Stretches = false});
        sign._emojiIcons.push_back(AddImage(cell, "Emoji", "", Color::Hex(0xFFFFFF), box::Sized(52, 52)));
        sign._rewardTexts.push_back(
            AddValue(cell, "", {.Name = Format("Reward{0}", condition), .Size = 42, .Color = theme::Money}));
    }
    AddDivider(column);
    sign._evacuationDaysText =
        AddValue(column, "", {.Name = "EvacuationDays", .Box = box::Sized(Auto, 56), .Size = 36});
    sign._enoughPeopleText = AddValue(column, "", {.Name = "EnoughPeople", .Box = box::Sized(Auto, 56), .Size = 34});
    return sign;
}

} // namespace sequora

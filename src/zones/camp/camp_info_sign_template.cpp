/*
 * Builds the board and its lamp at rest. What must hide while the camp is closed sits in one
 * container, which CampInfoSign switches as a whole; the heading and the lamp stand outside it.
 * The lists of icons and texts are filled in the order by which UpdateInfo indexes them.
 */
#include "engine/canvas/image.h"
#include "engine/core/format.h"
#include "engine/render/light.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_info_sign.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {
namespace {

// The lamp is built with these two values, and Build also stores them in the sign, so that
// SetWarning can go back to them.
constexpr Color LampRest = Color::Hex(0xFFD9A0);
constexpr float LampRestIntensity = 0.4f;

} // namespace

CampInfoSign& CampInfoSign::Build(Object& object, CampZone& campZone) {
    using namespace kit;
    CampInfoSign& sign = object.Add<CampInfoSign>();
    sign._campZone = campZone;
    sign._enoughColor = theme::Good;
    sign._fullColor = theme::Ink;
    sign._notEnoughColor = theme::Bad;
    sign._attentionLightColor = LampRest;
    sign._attentionLightIntensity = LampRestIntensity;

    Object& board = object.AddChild("Board", {}, {0, 180, 0});
    // 300 units a metre make 510 by 390 units. Heading, conditions and supplies take 56 + 70 + 3 *
    // 60 = 306, and the container's four gaps of 8 another 32.
    Object& column = AddWorldSign(board, "InfoSign", {.Metres = {1.7f, 1.3f}, .UnitsPerMetre = 300, .HasPlate = false});
    AddHeading(column, "Camp_InfoBoard_Header", {.Name = "InfoHeader", .Box = box::Sized(Auto, 56), .Size = 44});
    Object& content = AddColumn(column, {.Name = "InfoContent", .Gap = 8});
    sign._infoContainer = content;

    Object& conditions =
        AddRow(content, {.Name = "Conditions", .Box = box::Sized(Auto, 70), .Gap = 18, .Stretches = false});
    for (int condition = 0; condition < 3; ++condition) {
        Object& cell = AddRow(conditions, {.Gap = 6, .Stretches = false});
        sign._emojiIcons.push_back(AddImage(cell, "Emoji", "", Color::Hex(0xFFFFFF), box::Sized(56, 56)));
        sign._conditionTexts.push_back(AddValue(cell, "0", {.Name = Format("Condition{0}", condition), .Size = 48}));
    }
    AddDivider(content);
    // Rows 0, 1 and 2 stand for the entries of CounterOrder: water, food and aid.
    for (int row = 0; row < 3; ++row) {
        Object& line = AddRow(
            content, {.Name = Format("Supply{0}", row), .Box = box::Sized(Auto, 60), .Gap = 14, .Stretches = false});
        sign._resourceIcons.push_back(AddImage(line, "SupplyIcon", "", theme::Ink, box::Sized(48, 48)));
        sign._counterTexts.push_back(AddValue(line, "", {.Name = Format("Counter{0}", row), .Size = 46}));
    }

    // The lamp over the board, and the light that it throws.
    Object& lamp = object.AddChild("AttentionLamp", {0, 0.78f, 0.06f}, {0, 180, 0});
    Object& lampSign = AddWorldSign(lamp, "Lamp", {.Metres = {0.16f, 0.16f}, .HasPlate = false});
    sign._attentionLamp = AddImage(lampSign, "LampGlow", "kit/disc", LampRest, box::Fill());
    sign._attentionLight = lamp.Add<Light>(LampRest, LampRestIntensity, 3.5f);
    return sign;
}

} // namespace sequora

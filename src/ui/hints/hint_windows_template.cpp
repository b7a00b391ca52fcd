/*
 * Builds the panel of each hint in the family and gives it the data that sets it apart. Each Build
 * fills a Spec and passes it to BuildMember, which adds the behaviour, lays out the window and
 * stores handles to the parts that TutorialWindow works on later. The panel comes out hidden and
 * its text empty; Initialize fills and shows it. The template's body is here and not in the
 * header, so a new member's Build belongs here too, or the linker would find no instantiation for
 * it.
 */
#include "foundation/save/save_data.h"
#include "ui/hints/hint_windows.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

using Openings = TutorialWindow::Openings;

} // namespace

/// A card in the middle of the screen over a shade: the heading, a picture, the text and Got-it.
template <class Member>
Member& TutorialWindow::BuildMember(Object& object, Spec spec, const std::function<void(Object& body)>& more) {
    using namespace kit;
    MakeScreen(object, Order::Hints);
    Member& window = object.Add<Member>();
    // The heading's key goes to the kit here, since Initialize sets only the text and the Got-it
    // caption.
    const WindowParts parts =
        AddWindow(object, "HintWindow", {.Title = spec.TitleKey, .Icon = "hud/hint", .Size = {640, Auto}});
    window._panelGroup = parts.Group;
    // Hidden until Initialize: clear to the eye and taking no input, so that a hint still waiting
    // for its event does not get in the way of the game.
    parts.Group.SetAlpha(0);
    parts.Group.SetTakesInput(false);
    Object& row = AddRow(parts.Body, {.Name = "HintBody", .Gap = 22});
    AddIcon(row, spec.Picture, {.Name = "HintPicture", .Box = box::Sized(120), .Color = theme::Accent});
    // Left empty here; Initialize puts in the localized text of TextKey just before the hint
    // shows.
    window._tutorialText = AddLabel(
        row, "", {.Name = "HintText", .Box = box::Sized(430, 170), .Size = theme::BodySize, .Align = anchor::Left});
    // Most members pass no `more`. The test is needed because calling an empty std::function
    // throws. Whatever it adds lands between the text row and Got-it.
    if (more) more(parts.Body);
    Button& gotIt = AddButton(parts.Body, "HintGotIt",
                              {.Label = spec.GotItKey,
                               .Look = Look::Primary,
                               .Box = box::Sized(Auto, theme::ButtonHeight),
                               .Key = Key::Enter});
    window._gotItButton = gotIt;
    // The caption is kept apart from the button because Initialize writes to it directly.
    window._gotItText = CaptionOf(gotIt);
    // The move must stay behind the lines above, which still read the keys and the picture from
    // `spec`.
    window._spec = std::move(spec);
    return window;
}

// The Spec is filled by position: heading, text, picture, flag, opening. The first three are all
// strings, so two of them swapped would still compile. Immediate matters here because this hint
// stops the game, while the delay that frees Got-it after a fade runs in game time and would not
// end.
UnderAttackTutorialWindow& UnderAttackTutorialWindow::Build(Object& object) {
    return BuildMember<UnderAttackTutorialWindow>(object,
                                                  {"Hint_UnderAttack_Title", "Hint_UnderAttack", "hud/boss",
                                                   &SaveData::UnderAttackTutorialCompleted, Openings::Immediate});
}

ChooseWeaponTutorialWindow& ChooseWeaponTutorialWindow::Build(Object& object) {
    return BuildMember<ChooseWeaponTutorialWindow>(object,
                                                   {"Hint_ChooseWeapon_Title", "Hint_ChooseWeapon", "tools/weapon",
                                                    &SaveData::ChooseWeaponTutorialCompleted, Openings::Immediate});
}

// Got-it is what lets the game run again, so it has to be usable as soon as the hint is up, which
// Immediate ensures.
HowToShootTutorialWindow& HowToShootTutorialWindow::Build(Object& object) {
    return BuildMember<HowToShootTutorialWindow>(object, {"Hint_Shoot_Title", "Hint_Shoot", "hud/sensitivity",
                                                          &SaveData::ShootTutorialCompleted, Openings::Immediate});
}

// This one stops the game as well, hence Immediate.
HealthPanelTutorial& HealthPanelTutorial::Build(Object& object) {
    return BuildMember<HealthPanelTutorial>(object, {"Hint_Health_Title", "Hint_Health", "tools/health",
                                                     &SaveData::HealthPanelTutorialCompleted, Openings::Immediate});
}

// With no opening given, the Spec's default, Fading, applies: the card fades in and Got-it becomes
// usable after GotItDelay.
EnterCampTutorialWindow& EnterCampTutorialWindow::Build(Object& object) {
    return BuildMember<EnterCampTutorialWindow>(
        object, {"Hint_EnterCamp_Title", "Hint_EnterCamp", "zones/camp", &SaveData::FirstEnterCampTutorial});
}

HowToExpandCampTutorialWindow& HowToExpandCampTutorialWindow::Build(Object& object) {
    return BuildMember<HowToExpandCampTutorialWindow>(
        object, {"Hint_ExpandCamp_Title", "Hint_ExpandCamp", "zones/camp", &SaveData::HowToExpandCampTutorial});
}

HowToExpandSequoraTutorialWindow& HowToExpandSequoraTutorialWindow::Build(Object& object) {
    return BuildMember<HowToExpandSequoraTutorialWindow>(
        object,
        {"Hint_ExpandSequora_Title", "Hint_ExpandSequora", "zones/sequora", &SaveData::HowToExpandSequoraTutorial});
}

// One class serves four hints. Each supply has its own flag, so passing the water hint, say, sets
// HowToBuyWaterTutorial and leaves those for food, aid and energy still to come.
CampHowToBuyTutorialWindow& CampHowToBuyTutorialWindow::Build(Object& object, Supplies supply) {
    const auto spec = [supply]() -> Spec {
        switch (supply) {
        case Supplies::Aid: return {"Hint_BuyAid_Title", "Hint_BuyAid", "camp/aid", &SaveData::HowToBuyAidTutorial};
        case Supplies::Water:
            return {"Hint_BuyWater_Title", "Hint_BuyWater", "camp/water", &SaveData::HowToBuyWaterTutorial};
        case Supplies::Energy:
            return {"Hint_BuyEnergy_Title", "Hint_BuyEnergy", "camp/energy", &SaveData::HowToBuyCampEnergyTutorial};
        // Food leaves the switch for the return below, which also gives the lambda a result on
        // every path. Without a default label, the compiler can warn when a new supply has no
        // case.
        case Supplies::Food: break;
        }
        return {"Hint_BuyFood_Title", "Hint_BuyFood", "camp/food", &SaveData::HowToBuyFoodTutorial};
    };
    CampHowToBuyTutorialWindow& window = BuildMember<CampHowToBuyTutorialWindow>(object, spec());
    // BuildMember knows only the Spec, so what is particular to this class is set on the finished
    // window.
    window._supply = supply;
    return window;
}

BaggageContrabandTutorialWindow& BaggageContrabandTutorialWindow::Build(Object& object) {
    // Below the text, the two kinds that a bag may hold.
    const auto addKinds = [](Object& body) {
        Object& kinds = kit::AddRow(body, {.Name = "BaggageKinds", .Gap = 16});
        // The first entry spells out std::tuple so that the list's element type can be deduced;
        // the second entry's braces then take that type. Another kind is one more braced entry
        // with its key, icon and colour.
        for (const auto& [key, icon, color] :
             {std::tuple("BaggageContrabandTutorial_Types_Contraband", "kit/warning", kit::theme::Bad),
              {"BaggageContrabandTutorial_Types_Default", "kit/check", kit::theme::Good}}) {
            Object& chip = kit::AddCard(kinds, {.Box = box::Grow(), .IsRow = true});
            kit::AddIcon(chip, icon, {.Box = box::Sized(30), .Color = color});
            kit::AddLabel(chip, key, {.Box = box::Grow(), .Size = kit::theme::SmallSize, .Align = anchor::Left});
        }
    };
    // The kinds are handed over as `more`, which BuildMember calls once, before it returns, so the
    // lambda needs to capture nothing.
    return BuildMember<BaggageContrabandTutorialWindow>(object,
                                                        {"Hint_Baggage_Title", "Hint_Baggage", "hud/bag",
                                                         &SaveData::BaggageContrabandTutorialCompleted,
                                                         Openings::Immediate},
                                                        addKinds);
}

BaggageSymptomTutorialWindow& BaggageSymptomTutorialWindow::Build(Object& object) {
    return BuildMember<BaggageSymptomTutorialWindow>(
        object, {"Hint_BaggageSymptom_Title", "Hint_BaggageSymptom", "hud/magnifier",
                 &SaveData::BaggageSymptomTutorialCompleted, Openings::Immediate});
}

// The flag's name differs from the class's, as with several members here; the pointer to member is
// the only link between a hint and its place in the save.
DestroyCorpseTutorialWindow& DestroyCorpseTutorialWindow::Build(Object& object) {
    return BuildMember<DestroyCorpseTutorialWindow>(object,
                                                    {"Hint_DestroyCorpse_Title", "Hint_DestroyCorpse", "kit/skull",
                                                     &SaveData::HowToDestroyCorpseTutorial, Openings::Immediate});
}

LabTutorialWindow& LabTutorialWindow::Build(Object& object) {
    return BuildMember<LabTutorialWindow>(object, {"Hint_Lab_Title", "Hint_Lab", "hud/laboratory",
                                                   &SaveData::FirstEnterLabTutorial, Openings::Immediate});
}

// One class covers several tools, as with the camp's supplies. The tool picks the key, picture and
// flag, so each tool with a case here is explained once on its own.
ToolTutorialWindow& ToolTutorialWindow::Build(Object& object, ToolTypes tool) {
    struct ToolHint {
        const char* Key;
        const char* Picture;
        // A pointer to a member, not to a value: it names which flag is meant, and IsPassed
        // applies it to the save data at the time of asking.
        bool SaveData::*Flag;
    };
    const ToolHint hint = [tool]() -> ToolHint {
        switch (tool) {
        case ToolTypes::Stethoscope:
            return {"Stethoscope", "tools/stethoscope", &SaveData::StethoscopeTutorialCompleted};
        case ToolTypes::Spray: return {"Spray", "tools/spray", &SaveData::HowToUseSprayTutorial};
        case ToolTypes::Syringe: return {"Syringe", "tools/syringe", &SaveData::HowToUseSyringeTutorial};
        case ToolTypes::Vaccine: return {"Vaccine", "tools/vaccine", &SaveData::HowToUseVaccineTutorial};
        // The thermometer has no case of its own, so a tool that is given none gets the
        // thermometer's text and shares its flag. A new tool hint therefore needs a case above.
        default: return {"Thermometer", "tools/thermometer", &SaveData::ThermometerTutorialCompleted};
        }
    }();
    // Both keys grow from one stem: Spray gives "Hint_Spray" for the text and "Hint_Spray_Title"
    // for the heading.
    const std::string key = std::string("Hint_") + hint.Key;
    ToolTutorialWindow& window =
        BuildMember<ToolTutorialWindow>(object, {key + "_Title", key, hint.Picture, hint.Flag, Openings::Immediate});
    // PausesGame reads this field, whose default is Thermometer, so it must be set for every tool
    // before the hint can open.
    window._tool = tool;
    return window;
}

// Fades in by the Spec's default. Got-it only hides this panel, as the class overrides
// DeactivateWindow to do nothing and its object stays active.
InventoryTutorialWindow& InventoryTutorialWindow::Build(Object& object) {
    return BuildMember<InventoryTutorialWindow>(
        object, {"Hint_Inventory_Title", "Hint_Inventory", "tools/scanner", &SaveData::InventoryTutorialCompleted});
}

} // namespace sequora

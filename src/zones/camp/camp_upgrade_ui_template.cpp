/*
 * Lays out the upgrade panel and stores the controls that CampUpgradeUI later fills. Furnish does
 * the shared work for this panel and for derived ones, which add their own controls to the column
 * it returns. The texts start empty or with a default key, so Initialize, SetLine and ShowUpgrade
 * have to run before the panel says anything useful.
 */
#include "engine/canvas/button.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_upgrade_ui.h"

using namespace engine;

namespace sequora {

Object& CampUpgradeUI::Furnish(Object& object, CampUpgradeUI& ui, InterstitialPlacementTypes exitPlacement,
                               std::string icon) {
    using namespace kit;
    // Replaces the field's default, so that the advert on exit is requested for the right
    // building.
    ui._exitPlacement = exitPlacement;
    MakeScreen(object, Order::StationPanels);
    const WindowParts window =
        AddWindow(object, "CampPanel", {.Icon = std::move(icon), .CloseButton = "CampPanelClose", .Size = {620, Auto}});
    ui._header = window.Title;
    // Handed to the inherited exit button field, which ties the window's close button to the
    // panel.
    ui._exitButton = window.Close;

    Object& facts = AddCard(window.Body, {.Name = "Facts", .Gap = 6});
    ui._levelText =
        AddHeading(facts, "", {.Name = "Level", .Box = box::Sized(Auto, 40), .Size = 32, .Color = theme::Accent});
    // Added in order, so a line's index in the list is the number that SetLine takes.
    for (int line = 0; line < Lines; ++line)
        ui._lines.push_back(
            AddValue(facts, "", {.Name = Format("Line{0}", line), .Box = box::Sized(Auto, 34), .Size = 24}));
    // Rows are stacked in the order they are added: this column has to be made after the facts and
    // before the lock and the button to stand between them.
    Object& extra = AddColumn(window.Body, {.Name = "Extra", .Gap = theme::Gap});

    Object& lock =
        AddRow(window.Body, {.Name = "EnergyLock", .Box = box::Sized(Auto, 40), .Gap = 10, .Stretches = false});
    AddIcon(lock, "camp/energy", {.Box = box::Sized(32), .Color = theme::Warning});
    ui._lockEnergyStateText = AddLabel(lock, "", {.Name = "EnergyLockText", .Size = 22, .Color = theme::Warning});
    ui._lockEnergyState = lock;
    // Hidden until ShowUpgrade finds a step that lacks energy.
    lock.SetActive(false);

    Button& upgrade = AddButton(window.Body, "CampUpgradeButton",
                                {.Label = "CampHouseResourceUI_Upgrade", .Icon = "kit/upgrade", .Look = Look::Primary});
    ui._upgradeButton = upgrade;
    ui._upgradeButtonText = CaptionOf(upgrade);
    // The price is a child of the button's face, so it moves with the button, and it takes the ink
    // that suits the primary look.
    ui._upgradeButtonPrice =
        AddValue(FaceOf(upgrade).Owner(), "", {.Name = "UpgradePrice", .Size = 30, .Color = InkOf(Look::Primary)});
    return extra;
}

CampUpgradeUI& CampUpgradeUI::Build(Object& object, InterstitialPlacementTypes exitPlacement, std::string icon) {
    CampUpgradeUI& ui = object.Add<CampUpgradeUI>();
    // The returned column is left empty, as the plain panel has nothing of its own to add.
    Furnish(object, ui, exitPlacement, std::move(icon));
    return ui;
}

} // namespace sequora

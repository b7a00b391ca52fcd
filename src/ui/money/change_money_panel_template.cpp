/*
 * Builds the money popup and the HUD object that spawns it. The spawner keeps the popup's build
 * function as a template and a spawn point on its own canvas; each new popup is placed at that
 * point and filled with its entry afterwards.
 */
#include "ui/money/change_money_panel.h"
#include "ui/money/change_money_panel_spawner.h"

#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

constexpr Vec2 PopupSize{400, 58};
/// Below the wallet in the upper right corner.
constexpr Vec2 SpawnOffset{-kit::theme::Margin, -120};

} // namespace

ChangeMoneyPanel& ChangeMoneyPanel::Build(Object& object) {
    using namespace kit;
    // The zero offset is only a start: ShowMoneyPanel moves the popup to the spawn point, which
    // has the same anchor and size.
    Rect::Of(object).SetBox(box::At(anchor::TopRight, {}, PopupSize));
    ChangeMoneyPanel& panel = object.Add<ChangeMoneyPanel>();
    panel._panelGroup = object.Add<engine::Group>();
    // The popup lies over the HUD and must not catch presses meant for it.
    panel._panelGroup->SetTakesInput(false);
    panel._profitColor = theme::Money;
    panel._lossColor = theme::Bad;

    Object& chip = AddChip(object, {.Name = "MoneyChip", .Box = box::Fill(), .Gap = 10});
    // Both icons are built into the chip, one for each kind of entry.
    panel._profitIcon =
        AddIcon(chip, "kit/plus", {.Name = "ProfitIcon", .Box = box::Sized(28), .Color = theme::Money}).Owner();
    panel._lossIcon =
        AddIcon(chip, "kit/minus", {.Name = "LossIcon", .Box = box::Sized(28), .Color = theme::Bad}).Owner();
    panel._reason = AddLabel(chip, "", {.Name = "Reason", .Box = box::Grow(), .Size = 20, .Align = anchor::Left});
    panel._amount = AddValue(chip, "", {.Name = "Amount", .Size = 28, .Align = anchor::Right});
    return panel;
}

ChangeMoneyPanelSpawner& ChangeMoneyPanelSpawner::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Hud, 20);
    ChangeMoneyPanelSpawner& spawner = object.Add<ChangeMoneyPanelSpawner>();
    spawner._spawnPoint = kit::AddBox(object, "MoneyPopupPoint", box::At(anchor::TopRight, SpawnOffset, PopupSize));
    spawner._moneyPanel = {"MoneyPopup", ChangeMoneyPanel::Build};
    return spawner;
}

} // namespace sequora

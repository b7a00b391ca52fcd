/*
 * Builds the screen layer over a scene whose player, controls, tools, shops and levels are already
 * there. The counters, HUD, pause menu and hints come first; then the pointer canvas is told which
 * of their widgets to keep clear of. That second step looks widgets up by child name, so renaming
 * one in its own class means changing it here too. Pieces got through Find are optional and are
 * skipped when absent; those got through Require are not.
 */
#include "scenes/game/sections.h"

#include "combat/weapons/shot_ui_panel.h"
#include "economy/levels/player_level_panel.h"
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/button.h"
#include "player/controls/control_ui.h"
#include "player/player_manager.h"
#include "player/tools/tools_inventory_ui.h"
#include "ui/counters/resource_panel.h"
#include "ui/feedback/inspection_feedback_ui.h"
#include "ui/hints/hint_windows.h"
#include "ui/hud/game_ui.h"
#include "ui/money/change_money_panel_spawner.h"
#include "ui/pause/pause_ui.h"
#include "ui/pointers/pointer_canvas.h"
#include "ui/thoughts/thought.h"
#include "ui/windows/confirmation_window.h"

namespace sequora {

namespace {

/// Just ahead of the eye, so that the line to a target starts inside the view; from the eye itself every side of
/// the view passes through its start.
constexpr float PointerOriginAhead = 0.3f;

// One window per hint, each on its own object. The loops serve the two window classes that are
// told what they explain, so a new supply or tool gets its hint from a new entry.
void BuildHints(GameScene& scene) {
    UnderAttackTutorialWindow::Build(scene.Add(Section::Interface, "UnderAttackHint"));
    ChooseWeaponTutorialWindow::Build(scene.Add(Section::Interface, "ChooseWeaponHint"));
    HowToShootTutorialWindow::Build(scene.Add(Section::Interface, "ShootHint"));
    HealthPanelTutorial::Build(scene.Add(Section::Interface, "HealthHint"));
    BaggageContrabandTutorialWindow::Build(scene.Add(Section::Interface, "BaggageHint"));
    BaggageSymptomTutorialWindow::Build(scene.Add(Section::Interface, "BaggageSymptomHint"));
    DestroyCorpseTutorialWindow::Build(scene.Add(Section::Interface, "DestroyCorpseHint"));
    EnterCampTutorialWindow::Build(scene.Add(Section::Interface, "EnterCampHint"));
    using Supplies = CampHowToBuyTutorialWindow::Supplies;
    // The first entry spells out std::pair because bare braces have no type to deduce; it fixes
    // the element type, and the entries after it convert to that.
    for (const auto& [supply, name] : {std::pair(Supplies::Food, "BuyFoodHint"),
                                       {Supplies::Aid, "BuyAidHint"},
                                       {Supplies::Water, "BuyWaterHint"},
                                       {Supplies::Energy, "BuyEnergyHint"}})
        CampHowToBuyTutorialWindow::Build(scene.Add(Section::Interface, name), supply);
    HowToExpandCampTutorialWindow::Build(scene.Add(Section::Interface, "ExpandCampHint"));
    HowToExpandSequoraTutorialWindow::Build(scene.Add(Section::Interface, "ExpandSequoraHint"));
    LabTutorialWindow::Build(scene.Add(Section::Interface, "LabHint"));
    // The tool row's hint first, so that the tool's own, which stops the game, lies over it.
    InventoryTutorialWindow::Build(scene.Add(Section::Interface, "InventoryHint"));
    // The names here become the names of the windows' objects, so they have to differ from one
    // another and from the hints above.
    for (const auto& [tool, name] : {std::pair(ToolTypes::Thermometer, "ThermometerHint"),
                                     {ToolTypes::Stethoscope, "StethoscopeHint"},
                                     {ToolTypes::Spray, "SprayHint"},
                                     {ToolTypes::Syringe, "SyringeHint"},
                                     {ToolTypes::Vaccine, "VaccineHint"}})
        ToolTutorialWindow::Build(scene.Add(Section::Interface, name), tool);
}

} // namespace

void BuildInterfaceSection(GameScene& scene) {
    // The origin hangs below the camera point, so it follows the player's view without being
    // updated here. It lies 0.3 m along the eye's own Z.
    engine::Object& eye = scene.Require<PlayerManager>().CameraPoint();
    engine::Object& pointerOrigin = eye.AddChild("PointerOrigin", engine::Vec3(0, 0, PointerOriginAhead));
    PointerCanvas& pointers = PointerCanvas::Build(scene.Add(Section::Interface, "PointerCanvas"), pointerOrigin);

    InspectionFeedbackUI::Build(scene.Add(Section::Interface, "InspectionFeedback"));
    ChangeMoneyPanelSpawner::Build(scene.Add(Section::Interface, "MoneyPopups"));

    // May be empty if no currency shop has been built. Both counters take the same handle.
    const engine::Handle<CurrencyShopUI> currencyShop = scene.Find<CurrencyShopUI>();
    // The counters' owners are kept, because their chips are looked up among the widgets at the
    // end.
    engine::Object& money =
        MoneyResourcePanel::Build(scene.Add(Section::Interface, "MoneyCounter"), currencyShop).Owner();
    engine::Object& gold =
        HardCurrencyResourcePanel::Build(scene.Add(Section::Interface, "HardCurrencyCounter"), currencyShop).Owner();

    Thought::Build(scene.Add(Section::Interface, "Thought"));

    // The HUD comes before the pause menu, so that it has hidden itself when the menu hears the same press.
    GameUI& hud = GameUI::Build(scene.Add(Section::Interface, "GameUI"));
    // Two things may be missing, the shop button's screen or the Button component on its child. In
    // either case the HUD is simply left without a shop button.
    if (const ShopButton* shop = scene.Find<ShopButton>())
        if (engine::Button* press = shop->Owner().Require("ShopButton").Get<engine::Button>())
            hud.SetShopButton(*press);
    // Comes before the pause menu, which takes it by reference.
    ConfirmationWindow& confirmation = ConfirmationWindow::Build(scene.Add(Section::Interface, "ConfirmationWindow"));
    PauseUI& pause = PauseUI::Build(scene.Add(Section::Interface, "PauseUI"), confirmation);
    // The player manager was there before the menu, so it can be told of it only now.
    scene.Require<PlayerManager>().SetPauseUI(pause);
    BuildHints(scene);

    // Waiting at an edge, a pointer keeps off the buttons and pads along the edges.
    engine::Object& controls = scene.Require<ControlUI>().Owner();
    // The pad's background is registered, not the pad as a whole.
    pointers.KeepClearOf(controls.Require("MovePad").Require("Background"));
    // These are looked up with Require, so the controls must have a child by each of these names
    // by the time this runs.
    for (const std::string_view name : {"InteractionButton", "CrawlButton", "DailyRewardButton", "CloseBannerButton"})
        pointers.KeepClearOf(controls.Require(name));
    pointers.KeepClearOf(scene.Require<ToolsInventoryUI>().Owner().Require("ToolsRow"));
    pointers.KeepClearOf(scene.Require<GameUI>().Owner().Require("PauseButton"));
    pointers.KeepClearOf(scene.Require<PlayerLevelPanel>().Owner().Require("LevelChip"));
    pointers.KeepClearOf(money.Require("MoneyCounterChip"));
    pointers.KeepClearOf(gold.Require("HardCurrencyCounterChip"));
    // The shop button is optional here as it is for the HUD above, so its absence leaves the other
    // widgets registered as usual.
    if (const ShopButton* shop = scene.Find<ShopButton>()) pointers.KeepClearOf(shop->Owner().Require("ShopButton"));
    // The buttons are registered one by one and not as a row. The children are counted now, so a
    // button added to the row later would not be kept clear of.
    if (const ShopOfferButtons* offers = scene.Find<ShopOfferButtons>())
        if (const engine::Object* row = offers->Owner().Find("ShopOfferButtons"))
            for (int button = 0; button < row->ChildCount(); ++button) pointers.KeepClearOf(row->Child(button));
    // The same for the shot buttons: both the panel and its row may be absent, and the children
    // have to exist already to be counted.
    if (const ShotUIPanel* shots = scene.Find<ShotUIPanel>())
        if (const engine::Object* buttons = shots->Owner().Find("ShotButtons"))
            for (int button = 0; button < buttons->ChildCount(); ++button) pointers.KeepClearOf(buttons->Child(button));
}

} // namespace sequora

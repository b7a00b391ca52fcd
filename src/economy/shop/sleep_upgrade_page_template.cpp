/*
 * Builds the objects behind the page and its cards and hands them to the fields that the filling
 * code uses. The page's Build makes the window, then a fixed set of cards through the card's
 * Build, and then collects the goods that can be upgraded. Cards and window start hidden; they
 * appear when the page is opened and filled.
 */
#include "economy/shop/buy_button.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

// Texts and icon are created empty, since SleepUpgradePanel::Initialize sets them from a good on
// every fill.
SleepUpgradePanel& SleepUpgradePanel::Build(Object& parent, int number) {
    using namespace kit;
    Object& card = AddCard(parent, {.Name = Format("UpgradeCard{0}", number), .Gap = 6});
    SleepUpgradePanel& panel = card.Add<SleepUpgradePanel>();
    Object& top = AddRow(card, {.Box = box::Sized(Auto, 64), .Gap = 10});
    panel._icon = AddIcon(top, "", {.Name = "GoodIcon", .Box = box::Sized(60), .Color = Color::White()});
    panel._name = AddHeading(top, "", {.Name = "GoodName", .Box = box::Grow(), .Size = 24, .Align = anchor::Left});
    panel._upgradeArrow =
        AddIcon(top, "kit/upgrade", {.Name = "UpgradeArrow", .Box = box::Sized(30), .Color = theme::Good}).Owner();
    // Counter and bar share one parent, so switching _upgradePanel off hides both.
    Object& level = AddColumn(card, {.Name = "LevelBar", .Gap = 2});
    panel._upgradePanel = level;
    panel._upgradeCounter = AddValue(level, "", {.Name = "LevelCounter", .Size = 17, .Color = theme::Muted});
    panel._upgradeFiller = AddBar(level, {.Name = "LevelFill", .Box = box::Sized(Auto, 10), .Fill = 0});
    Object& parameters = AddColumn(card, {.Name = "Parameters", .Gap = 0});
    panel._upgradeParametersPanel = parameters;
    for (std::size_t line = 0; line < panel._parametersText.size(); ++line)
        panel._parametersText[line] = AddValue(
            parameters, "",
            {.Name = Format("Parameter{0}", line), .Box = box::Sized(Auto, 22), .Size = 17, .Align = anchor::Left});
    AddSpacer(card);
    panel._buyButton = BuyButton::Build(card, "BuyButton", {Auto, 54});
    // FillUpgradeWindow activates as many cards as it needs.
    card.SetActive(false);
    return panel;
}

SleepUpgradePage& SleepUpgradePage::Build(Object& screen, std::function<void()> exit) {
    using namespace kit;
    SleepUpgradePage& page = screen.Add<SleepUpgradePage>();
    page._exit = std::move(exit);
    const WindowParts window = AddWindow(screen, "UpgradePage",
                                         {.Title = "SleepUI_Upgrade_Header",
                                          .Icon = "kit/upgrade",
                                          .CloseButton = "UpgradePageClose",
                                          .Size = {1080, 660},
                                          .HasShade = false});
    page._upgradePanelGroup = window.Group;
    page._exitUpgradeButton = window.Close;
    // Six cards in three columns make two rows, 2 x 262 = 524 high before gaps, within the
    // window's 660.
    Object& grid =
        AddGrid(window.Body, {.Name = "UpgradeCards", .Box = box::Grow(), .Cell = {Auto, 262}, .Columns = 3});
    for (int number = 0; number < MaxUpgradePanels; ++number)
        page._upgradePanels.push_back(SleepUpgradePanel::Build(grid, number));
    // Copies the goods in shop order, which is also the order of the cards. Goods without upgrades
    // are left out here, so the page never has to skip them later.
    for (const GoodData& good : GoodsSettings::Load().GoodsOf(GoodsSettings::Load().ToolsShop.Goods))
        if (good.IsUpgradable()) page._goods.push_back(good);
    window.Group.SetShown(false);
    return page;
}

} // namespace sequora

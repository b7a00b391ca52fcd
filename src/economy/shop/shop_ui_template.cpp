/*
 * Builds the object trees of the two shop windows and stores handles to their parts in the ShopUI
 * on the same object. Both Build methods create the UI component first, because BuildWindow writes
 * the header, wallets, tabs, description and fingers into it. BuildWindow returns the strip, the
 * development notice and the tab row, which the Build methods pass on to the shop logic. The logic
 * comes last, since it needs those parts, and its handle is what ShopUI::Logic() dereferences.
 */
#include "economy/shop/shop.h"
#include "economy/shop/shop_ui.h"
#include "engine/core/format.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

constexpr Vec2 WindowSize{1240, 700};
constexpr float StripHeight = 470;
constexpr Vec2 CategorySize{210, 56};
/// The free-money offer at the end of the category row.
constexpr float FreeMoneyWidth = 280;

// The group is named after `position` and the button inside it after the category. Two tabs that
// share a category therefore still have groups of different names, such as Category0 and
// Category1.
ShopCategoryButton AddCategoryButton(Object& row, const ShopCategory& category, const std::vector<GoodData>& goods,
                                     int position) {
    using namespace kit;
    ShopCategoryButton button;
    button.Category = category.Category;
    Group& group = AddGroup(row, Format("Category{0}", position), box::Sized(CategorySize.x, CategorySize.y));
    button.PanelGroup = group;
    button.Container = group.Owner();
    Button& control = AddButton(group.Owner(), Format("Category{0}Button", category.Category),
                                {.Look = Look::Secondary, .Box = box::Fill()});
    button.Button = control;
    button.Text = CaptionOf(control);
    Image& outline = AddImage(group.Owner(), "Outline", "kit/outline", theme::Accent, box::Fill());
    // The outline stays active and is hidden by its alpha alone, so highlighting a tab means
    // changing the alpha, not activating an object.
    outline.SetAlpha(0);
    button.Outline = outline;
    button.UpgradeArrow =
        AddIcon(
            group.Owner(), "kit/upgrade",
            {.Name = "UpgradeArrow", .Box = box::Around(anchor::TopRight, {-4, -4}, Vec2(30)), .Color = theme::Good})
            .Owner();
    button.UpgradeArrow->SetActive(false);
    // The goods are copied because `goods` is a local of BuildWindow and ends with it. Tabs that
    // share a category each get the same full set.
    for (const GoodData& good : goods)
        if (good.Category == category.Category) button.UpgradedGoods.push_back(good);
    return button;
}

} // namespace

ShopUI::Parts ShopUI::BuildWindow(ShopUI& ui, Object& object, const ShopGoodsList& list, std::string_view exitName,
                                  bool withExtraMoney) {
    using namespace kit;
    AddShade(object);
    // The shade was already added to the whole object above, so the window is told not to bring a
    // second one.
    const WindowParts window =
        AddWindow(object, "ShopWindow",
                  {.Icon = "kit/cart", .CloseButton = std::string(exitName), .Size = WindowSize, .HasShade = false});
    ui._header = window.Title;
    ui._softWallet = AddPrice(window.Header, "0", {.Name = "SoftWallet", .Size = 32});
    // The window covers the display's money and its plus, so it carries a plus of its own.
    if (withExtraMoney)
        ui._extraMoneyButton = AddButton(window.Header, "ShopExtraMoneyButton",
                                         {.Icon = "kit/plus", .Look = Look::Positive, .Box = box::Sized(40)});
    AddBox(window.Header, "WalletGap", box::Sized(theme::Gap, 1));
    ui._hardWallet =
        AddPrice(window.Header, "0", {.Name = "HardWallet", .Icon = "economy/hard", .Size = 32, .Color = theme::Info});
    AddBox(window.Header, "CloseGap", box::Sized(theme::Gap * 2, 1));
    ui._exitButton = window.Close;
    ui._categoriesList = list.Categories;

    Object& tabs = AddRow(window.Body, {.Name = "Categories", .Gap = 10, .Stretches = false});
    const std::vector<GoodData> goods = GoodsSettings::Load().GoodsOf(list.Goods);
    // Button i is made from category i, so a position in _categoriesButtons is also a position in
    // _categoriesList. Keep the two in step when adding or skipping a tab.
    for (std::size_t index = 0; index < list.Categories.size(); ++index)
        ui._categoriesButtons.push_back(
            AddCategoryButton(tabs, list.Categories[index], goods, static_cast<int>(index)));
    ui._categoryDescription = AddLabel(
        window.Body, "",
        {.Name = "CategoryDescription", .Box = box::Sized(Auto, 34), .Size = theme::SmallSize, .Color = theme::Muted});

    Object& well = AddBox(window.Body, "StripWell", box::Sized(Auto, StripHeight));
    Object& content = AddScrollList(well, "Goods", {.Box = box::Fill(), .Axis = ScrollAxis::Horizontal, .Gap = 0});
    // The strip starts with no width and a height of 470 - 10 = 460, a little less than the well
    // around it.
    Object& strip = AddBox(content, "Strip", box::Sized(0, StripHeight - 10));
    // The notice is added after the goods list and fills the same well, so it shares the list's
    // area instead of taking room of its own.
    Text& inDevelopment = AddLabel(
        well, "", {.Name = "InDevelopment", .Box = box::Fill(), .Size = theme::HeadingSize, .Color = theme::Muted});
    ui._inDevelopmentText = inDevelopment;

    Object& finger =
        AddIcon(object, "kit/finger", {.Name = "TutorialFinger", .Box = box::At(anchor::Center, {}, Vec2(72))}).Owner();
    finger.SetActive(false);
    ui._tutorialFinger = finger;
    // The exit finger hangs on the close button, so a window without one leaves
    // _tutorialFingerExit empty.
    if (window.Close) {
        Object& exitFinger =
            AddIcon(window.Close->Owner(), "kit/finger",
                    {.Name = "TutorialFingerExit", .Box = box::Around(anchor::BottomLeft, {-20, -30}, Vec2(64))})
                .Owner();
        exitFinger.SetActive(false);
        ui._tutorialFingerExit = exitFinger;
    }
    return {&strip, &inDevelopment, &tabs};
}

ShopUI& ShopUI::Build(Object& object, ShopTypes type) {
    kit::MakeScreen(object, kit::Order::StationPanels);
    ShopUI& ui = object.Add<ShopUI>();
    const ShopGoodsList& list = GoodsSettings::Load().ListOf(type);
    const Parts parts = BuildWindow(ui, object, list, "ShopClose", true);
    // The offer goes into the tab row after BuildWindow has filled it, which puts it behind the
    // last category.
    RewardedButtonPanel& freeMoney = RewardedButtonPanel::Build(
        *parts.Tabs, "ShopFreeMoney", RewardedPlacementTypes::FreeMoney, box::Sized(FreeMoneyWidth, CategorySize.y));
    // The tabs stand centred while no ad can play.
    freeMoney.CollapseWhileHidden();
    ui._shop = Shop::Build(object, ui, *parts.Strip, *parts.InDevelopment, list, freeMoney);
    return ui;
}

CurrencyShopUI& CurrencyShopUI::Build(Object& object) {
    // Over a shop's window, whose failed payment may have opened it.
    kit::MakeScreen(object, kit::Order::Popups);
    CurrencyShopUI& ui = object.Add<CurrencyShopUI>();
    ui._headerCode = "CurrencyShop_Header";
    const GoodsSettings& settings = GoodsSettings::Load();
    // The component sits on the screen object and the window in a group below it, so the window
    // can be hidden without switching off the object that carries the component.
    Group& group = kit::AddGroup(object, "CurrencyShop", box::Fill());
    const Parts parts = BuildWindow(ui, group.Owner(), settings.CurrencyShop, "CurrencyShopClose", false);
    ui._panelGroup = group;
    ui._currencyShop = CurrencyShop::Build(object, ui, *parts.Strip, *parts.InDevelopment, settings.CurrencyShop,
                                           settings.CurrencyPresets);
    // Both handles refer to the same shop: the base class works through _shop, this class through
    // _currencyShop. Set them together.
    ui._shop = ui._currencyShop;
    group.SetShown(false);
    return ui;
}

} // namespace sequora

/*
 * Builds the two HUD counters from one recipe: the panel type is a template argument, and the
 * currency picks the colours, width, place, names and icon. BuildPanel adds the behaviour to the
 * object, gives it its type and shop, then keeps handles to the widgets it makes. The template's
 * body lives in this source and not in the header, so a Build for another panel type belongs here
 * too.
 */
#include "economy/shop/shop_ui.h"
#include "ui/counters/resource_panel.h"
#include "ui/counters/resource_panel_settings.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float ChipHeight = 54;
// The money's width also places its neighbour: the hard currency's right edge lies the margin plus
// 230 plus the gap from the screen's edge, so widening the money moves the other chip left.
constexpr Vec2 MoneySize{230, ChipHeight};
constexpr Vec2 HardCurrencySize{170, ChipHeight};

} // namespace

/// A chip in the upper right corner: the icon, the number and a round plus that opens the currency shop.
template <class Panel>
Panel& ResourcePanel::BuildPanel(Object& object, ResourceTypes type, Handle<CurrencyShopUI> currencyShop) {
    using namespace kit;
    const bool isMoney = type == ResourceTypes::SoftCurrency;
    MakeScreen(object, Order::Hud, 25);
    Panel& panel = object.Add<Panel>();
    panel._type = type;
    panel._currencyShop = currencyShop;
    panel._positiveColor = isMoney ? theme::Money : theme::Info;
    panel._negativeColor = theme::Bad;

    const Vec2 size = isMoney ? MoneySize : HardCurrencySize;
    // The money sits in the corner and the hard currency beside it, so that the money popups below stay clear.
    const float right = theme::Margin + (isMoney ? 0 : MoneySize.x + theme::Gap);
    const std::string name = isMoney ? "MoneyCounter" : "HardCurrencyCounter";
    panel._panelGroup = AddGroup(object, name, box::At(anchor::TopRight, {-right, -theme::Margin}, size));
    Object& chip = AddChip(panel._panelGroup->Owner(), {.Name = name + "Chip", .Box = box::Fill(), .Gap = 8});
    panel._icon = AddIcon(chip, isMoney ? "kit/money" : "hud/gems",
                          {.Name = "CurrencyIcon", .Box = box::Sized(32), .Color = panel._positiveColor});
    // The zero is just a first text: _lastValue is still -1 here, which marks that no change has
    // come.
    panel._amountText = AddValue(chip, FormatAmount(type, 0),
                                 {.Name = isMoney ? "MoneyAmount" : "HardCurrencyAmount",
                                  .Box = box::Grow(),
                                  .Size = 28,
                                  .Color = panel._positiveColor,
                                  .Align = anchor::Right});
    panel._extraMoneyButton = AddButton(chip, isMoney ? "ExtraMoneyButton" : "ExtraHardCurrencyButton",
                                        {.Icon = "kit/plus", .Look = Look::Positive, .Box = box::Sized(40)});
    return panel;
}

MoneyResourcePanel& MoneyResourcePanel::Build(Object& object, Handle<CurrencyShopUI> currencyShop) {
    return BuildPanel<MoneyResourcePanel>(object, ResourceTypes::SoftCurrency, currencyShop);
}

HardCurrencyResourcePanel& HardCurrencyResourcePanel::Build(Object& object, Handle<CurrencyShopUI> currencyShop) {
    HardCurrencyResourcePanel& panel =
        BuildPanel<HardCurrencyResourcePanel>(object, ResourceTypes::HardCurrency, currencyShop);
    // The setting replaces the field's own 3 seconds, and is read once, as the panel is built.
    panel._showTime = ResourcePanelSettings::Load().HardCurrencyShowTime;
    return panel;
}

} // namespace sequora

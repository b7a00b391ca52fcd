/*
 * Builds the object tree of one shop card and stores handles to its parts in the ShopUpgradePanel
 * on it. The parts in the card's flow are added in reading order, from the picture down to the buy
 * button, while the badges and the lock come last because they lie over the rest. Most texts start
 * empty, so Initialize has to run before the card is shown. The card is returned inactive, and the
 * caller switches it on.
 */
#include "economy/shop/buy_button.h"
#include "economy/shop/shop_upgrade_panel.h"
#include "engine/core/format.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

// By CollectableRarity: the card's tint, and the backdrop behind the picture.
constexpr std::array<Color, 4> CardColors{Color::Hex(0x2A3233, 0.95f), Color::Hex(0x233447, 0.95f),
                                          Color::Hex(0x35283F, 0.95f), Color::Hex(0x44361C, 0.95f)};
constexpr std::array<Color, 4> RarityColors{Color::Hex(0x7D8A86), Color::Hex(0x4F8FC9), Color::Hex(0x9A63C4),
                                            Color::Hex(0xE0A526)};

} // namespace

ShopUpgradePanel& ShopUpgradePanel::Build(Object& parent, ShopPanelSizes size, Vec2 extent) {
    using namespace kit;
    const bool isSmall = size == ShopPanelSizes::Small;
    Object& card =
        AddCard(parent, {.Name = "GoodCard", .Box = box::Sized(extent.x, extent.y), .Gap = isSmall ? 4.0f : 8.0f});
    // The card is switched off before the component is added, so that OnEnable, which uses
    // _choosenButton, does not run while the handles are still empty.
    card.SetActive(false);
    ShopUpgradePanel& panel = card.Add<ShopUpgradePanel>();
    panel._background = *card.Get<Image>();
    panel._backgroundRarityColors = CardColors;
    panel._rarityColors = RarityColors;
    panel._upgradeColor = theme::Good;

    // The disc takes the full side and the icon 0.92 of it, so a rim of the rarity colour stays
    // visible: on a large card the icon is about 108.6 wide on a disc of 118.
    const float pictureSide = isSmall ? 64 : 118;
    Object& picture = AddBox(card, "Picture", box::Sized(Auto, pictureSide));
    // The first rarity's colour is only a start value; UpdateHeader sets the one that belongs to
    // the good.
    panel._iconRarityBg = AddImage(picture, "IconBackdrop", "kit/disc", RarityColors[0],
                                   box::Around(anchor::Center, {}, Vec2(pictureSide)));
    // A good's picture is a render of its model, in its own colours, over the disc of its rarity.
    panel._icon = AddIcon(picture, "",
                          {.Name = "GoodIcon",
                           .Box = box::Around(anchor::Center, {}, Vec2(pictureSide * 0.92f)),
                           .Color = Color::White()});

    const float nameSize = isSmall ? 22 : 26;
    panel._name = AddHeading(card, "", {.Name = "GoodName", .Box = box::Sized(Auto, 32), .Size = nameSize});
    // Both name texts exist on every card, and UpdateHeader shows one of them: this one for money,
    // the other for the rest.
    panel._currencyName = AddHeading(
        card, "", {.Name = "CurrencyName", .Box = box::Sized(Auto, 30), .Size = nameSize, .Color = theme::Money});
    panel._currencyAmount = AddValue(card, "",
                                     {.Name = "CurrencyAmount",
                                      .Box = box::Sized(Auto, 40),
                                      .Size = 34,
                                      .Color = theme::Money,
                                      .Face = Typeface::Heading});

    Object& level = AddColumn(card, {.Name = "LevelBar", .Gap = 4});
    // The handle is to the whole column, so hiding it takes the counter and the bar away together.
    panel._upgradePanel = level;
    panel._upgradeCounter =
        AddValue(level, "", {.Name = "LevelCounter", .Size = theme::SmallSize, .Color = theme::Muted});
    panel._upgradeFiller =
        AddBar(level, {.Name = "LevelFill", .Box = box::Sized(Auto, 12), .Color = theme::Accent, .Fill = 0});

    Object& parameters = AddColumn(card, {.Name = "Parameters", .Gap = 2});
    panel._upgradeParametersPanel = parameters;
    for (std::size_t line = 0; line < panel._parametersText.size(); ++line)
        panel._parametersText[line] = AddValue(
            parameters, "",
            {.Name = Format("Parameter{0}", line), .Box = box::Sized(Auto, 24), .Size = 18, .Align = anchor::Left});
    // The arrow is anchored to the right edge of the figures. The upgrade animation changes only
    // its height, so the sideways offset set here lasts.
    panel._parameterUpgradeArrow =
        AddIcon(parameters, "kit/upgrade",
                {.Name = "ParameterArrow", .Box = box::Around(anchor::Right, {-12, 0}, Vec2(26)), .Color = theme::Good})
            .Owner();
    panel._parameterUpgradeArrow->SetActive(false);

    // Both descriptions start from this spec and differ only in name, so a change here keeps them
    // alike.
    const TextSpec running{.Box = box::Grow(8), .Size = isSmall ? 16.0f : 18.0f, .Color = theme::Muted};
    TextSpec openSpec = running;
    openSpec.Name = "OpenDescription";
    panel._openUpgradeDesc = AddLabel(card, "", openSpec);
    TextSpec descSpec = running;
    descSpec.Name = "Description";
    panel._desc = AddLabel(card, "", descSpec);
    panel._youHaveAmount =
        AddValue(card, "", {.Name = "YouHave", .Box = box::Sized(Auto, 24), .Size = 18, .Color = theme::Info});
    AddSpacer(card);

    // The button and the mark fill the same box, which works because UpdateChoosenState shows at
    // most one. The box has a fixed height and stays active on a large card, so the buy button
    // does not move when neither is shown.
    Object& choose = AddBox(card, "Choose", box::Sized(Auto, 44));
    panel._choosenButton =
        AddButton(choose, "ChooseButton", {.Label = "Shop_Choose", .Look = Look::Secondary, .Box = box::Fill()});
    Object& mark = AddRow(choose, {.Name = "ChosenMark", .Box = box::Fill(), .Gap = 6, .Stretches = false});
    AddIcon(mark, "economy/in_hand", {.Box = box::Sized(26), .Color = theme::Good});
    panel._choosenText = AddValue(mark, "", {.Name = "ChosenText", .Size = 20, .Color = theme::Good});
    panel._choosenMark = mark;
    // A small card has no room for the choice, so the whole box is switched off. Its parts are
    // still built, because OnEnable and UpdateChoosenState use them on cards of both sizes;
    // activating a child does not show it while the box is off.
    if (isSmall) choose.SetActive(false);

    panel._buyButton = BuyButton::Build(card, "BuyButton", {Auto, isSmall ? 50.0f : 58.0f});

    // Floating over the card
    panel._recommendedText = AddBadge(card, "", theme::Accent);
    // AddBadge returns the text, whose parent is the badge itself. The panel handle has to be that
    // parent, or hiding it would leave an empty plate on the card.
    panel._recommendedPanel = *panel._recommendedText->Owner().Parent();
    panel._recommendedPanel->SetActive(false);
    panel._profitText = AddBadge(card, "", theme::Good);
    panel._profitPanel = *panel._profitText->Owner().Parent();
    panel._profitPanel->SetActive(false);
    panel._iapState =
        AddIcon(card, "economy/store",
                {.Name = "StoreBadge", .Box = box::Around(anchor::TopLeft, {24, -24}, Vec2(32)), .Color = theme::Info})
            .Owner();
    panel._iapState->SetActive(false);

    // Added last and filling the card, so that it covers everything built before it, badges
    // included.
    Object& lock = AddImage(card, "Lock", "kit/plate", Color::Hex(0x07090A, 0.78f), box::Fill()).Owner();
    // Without this, clicks would pass through the cover to the buttons beneath, which
    // LockForTutorial does not lock itself.
    lock.Get<Image>()->SetBlocksInput(true);
    AddIcon(lock, "kit/lock", {.Box = box::Around(anchor::Center, {0, 30}, Vec2(56)), .Color = theme::Muted});
    // The text is 30 narrower than the card, which leaves 15 on each side: a card 300 wide gives
    // it 270.
    panel._lockText = AddLabel(lock, "",
                               {.Name = "LockText",
                                .Box = box::Around(anchor::Center, {0, -40}, {extent.x - 30, 80}),
                                .Size = 20,
                                .Color = theme::Ink});
    panel._lock = lock;
    lock.SetActive(false);
    return panel;
}

} // namespace sequora

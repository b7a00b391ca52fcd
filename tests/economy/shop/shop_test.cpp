/*
 * Plays the shops as a player would, from opening a window and pressing a card to the changes in
 * the save, the events raised and the figures drawn. A press travels from the card's button to the
 * shop logic, which charges the wallet, a coupon, an advertisement or the store, after which the
 * cards refresh. Tests write the save directly, so they must refresh the cards or raise the change
 * event themselves when a window is already open. Most waits cover delays and animations, and
 * frames are run after each step so that the window can catch up.
 */
#include "economy/shop/buy_button.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_prices.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "economy/shop/shop_upgrade_panel.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "monetization/monetization_fixture.h"
#include "monetization/offers/offer_managers.h"
#include "monetization/offers/offer_windows.h"
#include "support/recorder.h"
#include "ui/kit/kit.h"
#include "ui/kit/theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace sequora {
namespace {

using namespace engine;

/// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black on white).
float Contrast(Color one, Color other) {
    const auto luminance = [](Color color) {
        // Undoes the sRGB curve, because the luminance weights apply to linear light. Alpha plays
        // no part, which is why the colours must be opaque.
        const auto linear = [](float channel) {
            return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const auto [dark, light] = std::minmax(luminance(one), luminance(other));
    return (light + 0.05f) / (dark + 0.05f);
}

class ShopTest : public MonetizationTest {
protected:
    // Opens the thermometer and the pistol so that their tabs can be used, and leaves the
    // stethoscope shut for the test of a dimmed tab. The money overlay must exist before a press
    // runs short of currency.
    ShopTest() {
        Data().Tools.OpenTool(ToolTypes::Thermometer);
        Data().Weapons.OpenWeapon(WeaponTypes::Pistol_Default);
        overlay = &Instantiate(Template<CurrencyShopUI>{"CurrencyShopUI", CurrencyShopUI::Build});
        RunFrames();
    }

    // Each call builds a new window, and the frames let it create its cards before a test looks
    // for them.
    ShopUI& OpenTools() {
        ShopUI& ui = Instantiate(Template<ShopUI>{
            "ShopUI", [](Object& object) -> ShopUI& { return ShopUI::Build(object, ShopTypes::Tools); }});
        RunFrames();
        return ui;
    }

    // Searches only the panels the shop holds now, so a test must change the category and run
    // frames before asking for a card from another tab. A missing card throws with its id instead
    // of handing back a null.
    static ShopUpgradePanel& Card(const Shop& shop, std::string_view id) {
        for (const Handle<ShopUpgradePanel>& panel : shop.Panels())
            if (panel->Good().Id == id) return *panel;
        throw std::runtime_error("no card " + std::string(id));
    }
    /// As a finger would: the press goes to every listener.
    void Press(const ShopUpgradePanel& card) {
        card.Buy().Control().Click();
        RunFrames();
    }
    static int Money() { return SaveSystem::Resources().Money(); }
    // Replaces the whole wallet, so hard currency falls to zero unless it is given. No change
    // event is raised, and whatever waits for one keeps its old state.
    static void SetMoney(int soft, int hard = 0) {
        SaveSystem::Resources().Resources = {{ResourceTypes::SoftCurrency, soft}, {ResourceTypes::HardCurrency, hard}};
    }

    CurrencyShopUI* overlay;
};

// The first level is shown at 499, so 2000 falls to 1501, and that must still cover the second
// level. The recorder sees whether one press raised the event more than once.
TEST_F(ShopTest, AnUpgradeChargesTheShownPriceOnceAndTheCardMovesOnToTheNextLevel) {
    Shop& shop = OpenTools().Logic();
    SetMoney(2000);
    Recorder<const GoodData&, CurrencyData> upgrades(Shop::OnUpgrade);
    ShopUpgradePanel& basic = Card(shop, "ScannerBasic");
    ASSERT_EQ(basic.ActualPrice().Amount, 499);
    Press(basic);
    EXPECT_EQ(Money(), 2000 - 499);
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 1);
    EXPECT_EQ(Data().Shop.Scanners.ChoosenModel, 0);
    EXPECT_EQ(upgrades.Count(), 1);
    EXPECT_EQ(std::get<1>(upgrades.Calls[0]).Amount, 499);
    // The next press pays the next level's price, not the old one.
    const int next = Card(shop, "ScannerBasic").ActualPrice().Amount;
    // Were both levels priced alike, the charge below could not tell a card that moved on from one
    // that kept its old price.
    EXPECT_GT(next, 499);
    Press(Card(shop, "ScannerBasic"));
    EXPECT_EQ(Money(), 2000 - 499 - next);
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 2);
}

TEST_F(ShopTest, ANewModelIsOpenedAndTakenInHandAndANewWeaponIsThePlayersForGood) {
    Shop& shop = OpenTools().Logic();
    // Enough for the field scanner at 4499 and the bat together, so neither press can end in a
    // shortage.
    SetMoney(30000);
    Recorder<const GoodData&, CurrencyData> buys(Shop::OnBuy);
    Recorder<ShopCategories> chosen(ShopUpgradePanel::OnChooseTool);
    Press(Card(shop, "ScannerField"));
    EXPECT_TRUE(Data().Shop.Scanners.GetIsOpenForModel(2));
    EXPECT_EQ(Data().Shop.Scanners.ChoosenModel, 2);
    // A newly bought model starts at level 0; buying opens it but does not count as its first
    // upgrade.
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(2), 0);
    EXPECT_EQ(buys.Count(), 1);
    EXPECT_EQ(chosen.Count(), 1);

    shop.ChangeCategory(ShopCategories::Weapons);
    RunFrames();
    Press(Card(shop, "WeaponBat"));
    // Buying a weapon is recorded in three places: the weapon list, the shop's models under the
    // weapon's enum value, and the rent data, where the bought mark makes it more than a loan.
    EXPECT_TRUE(Data().Weapons.IsOpen(WeaponTypes::Melee_Bat));
    EXPECT_TRUE(Data().Shop.Weapons.GetIsOpenForModel(static_cast<int>(WeaponTypes::Melee_Bat)));
    EXPECT_TRUE(Data().WeaponRent.Weapons.at(WeaponTypes::Melee_Bat).IsBuyed);
    EXPECT_EQ(Data().Shop.Weapons.ChoosenModel, static_cast<int>(WeaponTypes::Melee_Bat));
}

TEST_F(ShopTest, ACouponPaysForAnUpgradeButNotForAFirstPurchase) {
    Shop& shop = OpenTools().Logic();
    SetMoney(5000);
    Data().Shop.FreeUpgradesCoupon = 1;
    Recorder<ResourceTypes> shortOf(Shop::OnNotEnoughCurrency);
    Press(Card(shop, "ScannerBasic"));
    // The coupon replaces the whole price: the wallet stays at 5000 while the coupon count drops
    // from 1 to 0.
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(Data().Shop.FreeUpgradesCoupon, 0);
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 1);

    SetMoney(0);
    Data().Shop.FreeUpgradesCoupon = 1;
    // The wallet and the coupon were written straight into the save, so the cards have to be told
    // to read them again.
    shop.UpdateGoodPanels();
    Press(Card(shop, "ScannerField"));
    EXPECT_FALSE(Data().Shop.Scanners.GetIsOpenForModel(2));
    // The count covers both presses, so it also proves that the upgrade paid by coupon reported no
    // shortage.
    EXPECT_EQ(shortOf.Count(), 1);
}

TEST_F(ShopTest, RunningShortOpensTheMoneyOverlayOverTheShopWhichIgnoresPressesUntilItCloses) {
    Shop& shop = OpenTools().Logic();
    // 100 is below the 499 shown, so the press must fail without taking the part the player does
    // have.
    SetMoney(100, 0);
    Press(Card(shop, "ScannerBasic"));
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 0);
    EXPECT_EQ(Money(), 100);

    // Money is no longer the obstacle, which leaves the open overlay as the one reason for the
    // next press to fail.
    SetMoney(5000, 0);
    Press(Card(shop, "ScannerBasic"));
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 0) << "the overlay is open";
    overlay->Hide();
    RunFrames();
    Press(Card(shop, "ScannerBasic"));
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 1);
}

TEST_F(ShopTest, TheExtraMoneyButtonInsideAShopOpensTheOverlay) {
    OpenTools();
    ASSERT_FALSE(overlay->IsShown());
    // Raising the event stands in for the extra money button, which only asks for a currency and
    // does not know the overlay.
    SpecialOffers::OnCallToOpenCurrencyShop.Raise(ResourceTypes::SoftCurrency);
    RunFrames();
    EXPECT_TRUE(overlay->IsShown());
}

// Category0 is the soft currency's tab and Category1 the hard one's. Both are read on each pass,
// so an outline left over from the previous opening would fail the test.
TEST_F(ShopTest, TheOverlayOutlinesTheTabOfTheCurrencyItOpensOn) {
    const auto outlineOf = [&](std::string_view tab) {
        return overlay->Owner().Find(tab)->Require("Outline").Get<Image>()->Alpha();
    };
    for (const ResourceTypes type : {ResourceTypes::SoftCurrency, ResourceTypes::HardCurrency}) {
        overlay->Show(type);
        // The alphas are compared with exactly 0 and 1, so any change in progress must have
        // settled by then.
        RunFor(1);
        const bool isSoft = type == ResourceTypes::SoftCurrency;
        EXPECT_EQ(outlineOf("Category0"), isSoft ? 1 : 0) << EnumName(type);
        EXPECT_EQ(outlineOf("Category1"), isSoft ? 0 : 1) << EnumName(type);
        overlay->Hide();
        RunFrames();
    }
}

TEST_F(ShopTest, TheOverlayShowsThePresetOfThePacksBoughtAndMovesOnAfterABuy) {
    const Shop& packs = overlay->Logic();
    // The last pack tells the presets apart: the first one ends in MoneySafe and the next in
    // MoneyVault. The id is returned by value, so it outlives a change of preset.
    const auto lastOf = [&] { return packs.ActiveGoods().back().Id; };
    overlay->Show(ResourceTypes::HardCurrency);
    RunFrames();
    EXPECT_EQ(lastOf(), "MoneySafe");
    SetMoney(0, 100);
    Press(Card(packs, "MoneyPouch"));
    // The pouch turns 10 hard currency into 1000 soft, leaving 90 of the 100, and raises the count
    // of packs bought that picks the preset.
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(SaveSystem::Resources().HardCurrency(), 90);
    EXPECT_EQ(Data().IAP.MoneyIAPAmount, 1);
    EXPECT_EQ(lastOf(), "MoneyVault");
    // A count beyond the last preset must be held to it rather than index past the end. The
    // overlay is closed and reopened so that it reads the new count.
    Data().IAP.MoneyIAPAmount = 7;
    overlay->Hide();
    overlay->Show(ResourceTypes::SoftCurrency);
    RunFrames();
    EXPECT_EQ(lastOf(), "MoneyVault") << "the last preset stays";
}

TEST_F(ShopTest, APressOnAPackWhileTheOverlayIsClosedBuysNothing) {
    const Shop& packs = overlay->Logic();
    SetMoney(0, 100);
    // The overlay keeps its cards while closed, so this click reaches a live button with enough
    // currency behind it; the shop itself has to refuse it.
    Card(packs, "MoneyPouch").Buy().Control().Click();
    RunFrames();
    EXPECT_EQ(Data().IAP.MoneyIAPAmount, 0);
    EXPECT_EQ(SaveSystem::Resources().HardCurrency(), 100);
}

TEST_F(ShopTest, AToolThatSharesARentedWeaponsNumberStillSellsAtItsOwnPrice) {
    // Weapons use their enum values as model numbers, and those can coincide with a tool's. A rent
    // looked up by number alone would make the shut scanner look open and show an upgrade price.
    Data().WeaponRent.StartRentRewardWeapon(WeaponTypes::Melee_Bat, 0, 3);
    Shop& shop = OpenTools().Logic();
    const ShopUpgradePanel& field = Card(shop, "ScannerField");
    EXPECT_EQ(field.ActualPrice().Amount, 4499);
    shop.ChangeCategory(ShopCategories::Weapons);
    RunFrames();
    const ShopUpgradePanel& bat = Card(shop, "WeaponBat");
    // While rented, the bat offers its level 0 upgrade rather than its purchase price, and the
    // rounding to a 4 or 9 still applies.
    EXPECT_EQ(bat.ActualPrice(), ActualPrice(bat.Good().Upgrade.GetPriceForLevel(0))) << "a rented weapon is upgraded";
}

TEST_F(ShopTest, ALockedButtonStaysLockedThroughARefreshAndAHardPriceShowsItsIcon) {
    Shop& shop = OpenTools().Logic();
    SetMoney(5000);
    ShopUpgradePanel& basic = Card(shop, "ScannerBasic");
    basic.Buy().Lock();
    // A refresh sets up the button again and could easily unlock it, letting a second press
    // through while the first is still being handled.
    shop.UpdateGoodPanels();
    Press(basic);
    EXPECT_EQ(Data().Shop.Scanners.GetModelLevel(0), 0);

    overlay->Show(ResourceTypes::HardCurrency);
    RunFrames();
    const Object& pack = Card(overlay->Logic(), "MoneyPouch").Owner();
    // The icon's own flag is checked, so the result does not depend on whether its parents are
    // active.
    EXPECT_TRUE(pack.Require("HardCurrency").IsActiveSelf());
    EXPECT_FALSE(pack.Require("SoftCurrency").IsActiveSelf());
    // A hard price is a bare number, since the icon beside it names the currency.
    EXPECT_EQ(pack.Require("Price").Get<Text>()->GetText(), "10");
}

TEST_F(ShopTest, AToolsArrowLightsAtItsListedPriceOnceTheTrainingIsOverAndTheWeaponsNever) {
    // The basic models are opened by hand because an arrow concerns an upgrade, and that needs a
    // model the player already has.
    Data().Shop.Scanners.SetIsOpenForModel(0, true);
    Data().Shop.Weapons.SetIsOpenForModel(0, true);
    SetMoney(500);
    ShopUI& ui = OpenTools();
    // Tabs are named by position: 0 holds the scanners, 1 the thermometers, 2 the stethoscopes and
    // 3 the weapons.
    const auto arrowAt = [&ui](int position) {
        return ui.Owner().Require(Format("Category{0}", position)).Require("UpgradeArrow").IsActiveSelf();
    };
    EXPECT_TRUE(arrowAt(0)) << "500 listed, 499 shown";
    EXPECT_FALSE(arrowAt(3)) << "the pistol's 400 is affordable, but weapons show none";
    const Object& stethoscopes = ui.Owner().Require("Category2");
    // The player has no stethoscope, so its tab is dimmed to a quarter and takes no presses, while
    // the opened thermometer's tab stays at full strength.
    EXPECT_FLOAT_EQ(stethoscopes.Get<Group>()->Alpha(), 0.25f);
    EXPECT_FALSE(stethoscopes.Require("CategoryStethoscopesButton").Get<Button>()->IsInteractable());
    EXPECT_FLOAT_EQ(ui.Owner().Require("Category1").Get<Group>()->Alpha(), 1);

    // Enough for the shown price but not the listed one; the arrow follows the wallet 0.2 s later.
    SetMoney(499);
    // SetMoney is silent, so the event is raised by hand. At 0.1 s the old arrow still stands, and
    // at 0.25 s the delayed update has put it out.
    PlayerResourceData::OnChangeResource.Raise(ResourceTypes::SoftCurrency, 499);
    RunFor(0.1f);
    EXPECT_TRUE(arrowAt(0));
    RunFor(0.15f);
    EXPECT_FALSE(arrowAt(0));

    // A listed 501 is shown as 504. With 502 in the wallet, comparing with the shown price would
    // say no, and comparing with the listed one says yes.
    GoodData listedAt501{.Category = ShopCategories::Scanners, .Upgrade = {.UpgradePrices = {CurrencyData::Soft(501)}}};
    SetMoney(502);
    EXPECT_TRUE(ShopUI::CanBeUpgraded(listedAt501)) << "shown as 504, yet listed at 501";
    Data().Shop.Scanners.SetIsOpenForModel(GlobalConstants::IAPModelNumber, true);
    EXPECT_FALSE(ShopUI::CanBeUpgraded(listedAt501)) << "the store's model takes the basic one's place";

    // The store's model is shut again and 502 covers the listed 500, so the unfinished training is
    // all that can keep the arrow dark.
    Data().Shop.Scanners.SetIsOpenForModel(GlobalConstants::IAPModelNumber, false);
    Data().Tutorial.IsCompleted = false;
    ui.UpdateUpgradeArrows();
    EXPECT_FALSE(arrowAt(0));
}

TEST_F(ShopTest, ACardShowsItsLevelAndRaisesItsFiguresFromTheOldLevelToTheNew) {
    ShopCategoryData& thermometers = Data().Shop.Thermometers;
    thermometers.SetIsOpenForModel(0, true);
    // Level 3 of 10 should read as 3/10, fill the bar to 0.3 and pick the fourth entry of each
    // figure's values.
    thermometers.Levels[0] = 3;
    SetMoney(5000);
    Shop& shop = OpenTools().Logic();
    shop.ChangeCategory(ShopCategories::Thermometers);
    RunFrames();
    ShopUpgradePanel& basic = Card(shop, "ThermometerBasic");
    const auto textOf = [&basic](std::string_view name) { return basic.Owner().Require(name).Get<Text>()->GetText(); };
    EXPECT_TRUE(textOf("LevelCounter").ends_with(" 3/10")) << textOf("LevelCounter");
    EXPECT_FLOAT_EQ(basic.Owner().Require("LevelFill").Require("Filler").Get<Image>()->Fill(), 0.3f);
    const UpgradeParameterData& accuracy = basic.Good().Upgrade.Parameters.at(0);
    const std::string name = Localize(accuracy.Name);
    EXPECT_EQ(textOf("Parameter0"),
              Format("{0}: <color=#FFFFFF>{1}</color>", name, fmt::format("{:.2f}", accuracy.Values[3])));

    Press(basic);
    RunFrames();
    ASSERT_EQ(thermometers.GetModelLevel(0), 4);
    const std::string rising = textOf("Parameter0");
    // Only the start of the text is compared, because the number itself is still climbing from the
    // old value to the new one.
    EXPECT_TRUE(rising.starts_with(name + ": <color=" + kit::theme::Good.ToHex() + ">")) << rising;
    EXPECT_TRUE(basic.Owner().Require("ParameterArrow").IsActiveSelf());
    // By 0.7 s the climb is over: the figure stands at its level 4 value in white again and the
    // arrow has gone.
    RunFor(0.7f);
    EXPECT_EQ(textOf("Parameter0"),
              Format("{0}: <color=#FFFFFF>{1}</color>", name, fmt::format("{:.2f}", accuracy.Values[4])));
    EXPECT_FALSE(basic.Owner().Require("ParameterArrow").IsActiveSelf());

    // Ten is the top level, where nothing is left to sell, so both the level bar and the buy
    // button disappear.
    thermometers.Levels[0] = 10;
    shop.UpdateGoodPanels();
    EXPECT_FALSE(basic.Owner().Require("LevelBar").IsActiveSelf());
    EXPECT_FALSE(basic.Buy().Owner().IsActiveSelf());
}

TEST_F(ShopTest, ARentShowsItsAdsWatchedAndToComeAndACouponCrossesOutThePriceItStillCarries) {
    Data().WeaponRent.OnWatchRentRewarded(WeaponTypes::Shotgun_Shotgun);
    Shop& shop = OpenTools().Logic();
    shop.ChangeCategory(ShopCategories::Weapons);
    RunFrames();
    const auto marksOf = [&shop] {
        std::vector<std::string> marks;
        const Object& row = Card(shop, "WeaponShotgun").Owner().Require("RewardedMarks");
        // A refresh dooms the old marks but they can remain children for a while. Counting them
        // would show marks of two refreshes at once, as no frames run before the second reading.
        for (int index = 0; index < row.ChildCount(); ++index)
            if (!row.Child(index).IsDoomed()) marks.emplace_back(row.Child(index).Get<Image>()->GetSprite());
        return marks;
    };
    EXPECT_THAT(marksOf(), testing::ElementsAre("economy/watched", "economy/ad", "economy/ad"));
    // Two tickets for skipping ads cover exactly the two still to come; the one already watched
    // keeps its mark.
    Data().SkipAds.AddSkipAds(2);
    shop.UpdateGoodPanels();
    EXPECT_THAT(marksOf(), testing::ElementsAre("economy/watched", "economy/ticket", "economy/ticket"));
    // Each mark reads against the yellow face, as a graphic must: a contrast of three or more.
    const Color yellow = kit::FaceOf(Card(shop, "WeaponShotgun").Buy().Control()).GetColor();
    const Object& row = Card(shop, "WeaponShotgun").Owner().Require("RewardedMarks");
    for (int index = 0; index < row.ChildCount(); ++index) {
        if (row.Child(index).IsDoomed()) continue;
        EXPECT_GE(Contrast(row.Child(index).Get<Image>()->GetColor(), yellow), 3) << "mark " << index;
    }

    shop.ChangeCategory(ShopCategories::Scanners);
    RunFrames();
    Data().Shop.FreeUpgradesCoupon = 1;
    shop.UpdateGoodPanels();
    const BuyButton& button = Card(shop, "ScannerBasic").Buy();
    const Object& face = button.Owner();
    EXPECT_TRUE(face.Require("CouponLine").IsActiveSelf());
    EXPECT_EQ(face.Require("FreeCoupon").Get<Text>()->GetText(), Localize("Rewarded_FreeMoney"));
    // The price is dimmed to 0.4 and crossed out rather than hidden, so the player can see what
    // the coupon saves.
    EXPECT_FLOAT_EQ(face.Require("Price").Get<Text>()->GetColor().a, 0.4f);
    const Recorder<const GoodData&, CurrencyData, bool> presses(BuyButton::OnBuyButtonClick);
    Press(Card(shop, "ScannerBasic"));
    ASSERT_EQ(presses.Count(), 1);
    // The click still carries 499 although the coupon will pay, so whoever handles the event must
    // check for the coupon before charging.
    EXPECT_EQ(std::get<1>(presses.Calls[0]).Amount, 499);
}

TEST_F(ShopTest, NoShopOpensWhileAnyStationIsInUse) {
    Object& sign = Instantiate(Template<Object>{"Sign", [](Object& object) -> Object& { return object; }});
    ShopStation& station =
        Instantiate(Template<ShopStation>{"Counter", [&sign](Object& object) -> ShopStation& {
                                              return ShopStation::Build(object, ShopTypes::Tools, sign);
                                          }});
    RunFrames();
    // Sleep is no shop, and the counter knows of it only through the shared start and exit events.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_FALSE(station.TryToEnterMiniGame());
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    EXPECT_TRUE(station.TryToEnterMiniGame());
    // The counter is itself the station in use by now, so it refuses a second entry just as it
    // would refuse any other.
    EXPECT_FALSE(station.TryToEnterMiniGame()) << "a second press of the shop button";
}

TEST_F(ShopTest, TheTabsStandCentredWhileNoFreeMoneyIsOfferedAndMakeRoomForItWhenItIs) {
    const auto open = [this] {
        return &Instantiate(Template<ShopUI>{
            "ShopUI", [](Object& object) -> ShopUI& { return ShopUI::Build(object, ShopTypes::Consumables); }});
    };
    ShopUI* ui = open();
    RunFrames();
    // Both lambdas look through the pointer each time they are called, so they follow it to the
    // window built after the restart.
    const auto area = [&](std::string_view name) { return Rect::Of(ui->Owner().Require(name)).ScreenArea(); };
    const auto tabsMiddle = [&] { return (area("Category0").Min.x + area("Category1").Max.x) / 2; };
    const float middle = area("ShopWindow").Center().x;
    ASSERT_TRUE(ui->Owner().Require("ShopFreeMoney").IsActive());
    const Area offer = area("ShopFreeMoneyPanel");
    EXPECT_GT(offer.Min.x, area("Category1").Max.x);
    // With an offer, the tabs and the offer together are centred, to within one pixel; without
    // one, the tabs are centred alone.
    EXPECT_NEAR((area("Category0").Min.x + offer.Max.x) / 2, middle, 1);

    // Pressed, it leaves the row until the shop offers it again.
    Tap("ShopFreeMoney");
    RunFrames();
    EXPECT_FALSE(ui->Owner().Require("ShopFreeMoneyPanel").IsActive());
    EXPECT_NEAR(tabsMiddle(), middle, 1);
    RunFor(6);
    EXPECT_TRUE(ui->Owner().Require("ShopFreeMoney").IsActive());

    // A rewarded ad that never loads means no free money can be offered. The restart replaces the
    // world, so the window has to be opened again.
    Restart({}, {{platform::AdFormat::Rewarded, Mode::NeverLoads}});
    ui = open();
    RunFrames();
    EXPECT_FALSE(ui->Owner().Require("ShopFreeMoneyPanel").IsActive());
    EXPECT_NEAR(tabsMiddle(), middle, 1);
}

TEST_F(ShopTest, ASmartOfferShownOnLeavingTakesThePlaceOfThatExitsInterstitialOnly) {
    // An interstitial is ready throughout, so its absence after the first exit can only come from
    // the offer and not from an empty network.
    Network().Modes[platform::AdFormat::Interstitial] = Mode::Ready;
    Object& sign = Instantiate(Template<Object>{"Sign", [](Object& object) -> Object& { return object; }});
    ShopStation& station =
        Instantiate(Template<ShopStation>{"Counter", [&sign](Object& object) -> ShopStation& {
                                              return ShopStation::Build(object, ShopTypes::Tools, sign);
                                          }});
    RunFrames();
    const Recorder shown(AdsSystem::OnShowInterstitial);
    // The offers hear the exit and may show one at once.
    Subscription offers =
        ShopStation::OnExitShop.Subscribe([](ShopTypes) { SmartOffersUI::OnShowSmartOffer.Raise(SmartOfferType{}); });
    ASSERT_TRUE(station.TryToEnterMiniGame());
    RunFrames(2);
    station.ExitShopStation();
    RunFor(0.6f);
    EXPECT_EQ(shown.Count(), 0);
    // The mark of a shown offer must be cleared once it has replaced one interstitial, or later
    // exits would go without theirs too.
    EXPECT_FALSE(station.IsSmartOfferShowed());
    RunFor(1.5f);
    ASSERT_TRUE(station.TryToEnterMiniGame());
    RunFrames(2);
    // Assigning an empty subscription ends the listening, so the second exit raises no offer and
    // the interstitial comes back.
    offers = {};
    station.ExitShopStation();
    RunFor(0.3f);
    EXPECT_EQ(shown.Count(), 0) << "asked for before 0.4 s";
    // This brings the time since leaving to 0.6 s, past the 0.4 s at which the interstitial is
    // asked for.
    RunFor(0.3f);
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(std::get<0>(shown.Calls.back()), InterstitialPlacementTypes::OnExitShop);
}

TEST_F(ShopTest, AnUpgradeRingsOneOfTheFirstTakesOfItsSound) {
    ShopSoundSystem& sounds = Instantiate(Template<ShopSoundSystem>{"ShopSoundSystem", ShopSoundSystem::Build});
    RunFrames();
    const AudioSource& source = *sounds.Owner().Get<AudioSource>();
    std::set<std::string> played;
    // The take is drawn at random. With an even draw between two takes, sixty rounds miss one of
    // them with a chance of 1 in 2 to the 59th.
    for (int upgrade = 0; upgrade < 60; ++upgrade) {
        sounds.OnUpgrade();
        played.insert(source.Clip().Name());
    }
    EXPECT_EQ(played, (std::set<std::string>{"ui/upgrade_1", "ui/upgrade_2"}));
}

TEST_F(ShopTest, TheThirdAdOfARentLendsTheWeaponForItsDaysAndTheFirstTwoOnlyCount) {
    Data().Day.Number = 4;
    Shop& shop = OpenTools().Logic();
    shop.ChangeCategory(ShopCategories::Weapons);
    RunFrames();
    Recorder<> counted(Shop::OnUpdateRentRewarded);
    std::vector<std::string> lines;
    // The subscription is held in a variable because letting go of it would stop the recording.
    // The filter drops unrelated log lines so that the order can be compared exactly.
    const Subscription logging = log::OnLine.Subscribe([&](log::Level, std::string_view line) {
        if (line.find("РВ") != std::string_view::npos || line.find("аренду") != std::string_view::npos)
            lines.emplace_back(line);
    });
    for (int ad = 1; ad <= 3; ++ad) {
        // Checked before each press, so it also proves that two watched ads lend nothing.
        EXPECT_FALSE(Data().WeaponRent.IsRented(WeaponTypes::Shotgun_Shotgun)) << ad;
        Press(Card(shop, "WeaponShotgun"));
        RunFor(1.5f);
    }
    EXPECT_EQ(counted.Count(), 3);
    EXPECT_TRUE(Data().WeaponRent.IsRented(WeaponTypes::Shotgun_Shotgun));
    // The rent counts its first day: starting on day 4 for three days, it ends on day 6.
    EXPECT_EQ(Data().WeaponRent.GetRentFinishDay(WeaponTypes::Shotgun_Shotgun), 6);
    EXPECT_TRUE(Data().Shop.Weapons.GetIsOpenForModel(static_cast<int>(WeaponTypes::Shotgun_Shotgun)));
    EXPECT_TRUE(Stored().WeaponRent.IsRented(WeaponTypes::Shotgun_Shotgun)) << "each counted ad is saved";
    const std::vector<std::string> expected{"Успешный РВ на аренду в магазине",
                                            "У оружия просмотрено 1 из 3 РВ",
                                            "Успешный РВ на аренду в магазине",
                                            "У оружия просмотрено 2 из 3 РВ",
                                            "Успешный РВ на аренду в магазине",
                                            "У оружия просмотрено 3 из 3 РВ",
                                            "Начинаем аренду оружия Shotgun_Shotgun с 4 по 6 день"};
    EXPECT_EQ(lines, expected);
}

TEST_F(ShopTest, AStoreModelIsGrantedWhenTheStoreSaysItIsBought) {
    Shop& shop = OpenTools().Logic();
    Press(Card(shop, "ScannerElite"));
    // The store answers later than the press, so the grant is looked for only after a short wait.
    RunFor(0.5f);
    EXPECT_TRUE(Data().Shop.Scanners.GetIsOpenForModel(1));
    EXPECT_EQ(Data().Shop.Scanners.ChoosenModel, 1);
    // No currency is set in this test, as payment goes through the store, and one press must lead
    // to one request.
    ASSERT_EQ(Store().Asked.size(), 1u);
}

} // namespace
} // namespace sequora

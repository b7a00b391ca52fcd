/*
 * Drives the offer windows, the classes that decide when to show them, the ad break and the
 * products on display, mostly through static events and taps, and checks what is shown, granted
 * and saved. OffersTest builds one confirmation window, the special, starter and smart windows,
 * then the three deciders that take a window and that shared confirmation by reference, and last
 * the popup button. A test raises an event or calls an object, lets frames or seconds run where
 * the effect needs them, and reads the outcome from a Recorder on a window's event, from a handle,
 * or from Data() and Stored(). Expected numbers are mostly taken from the loaded settings and
 * lists rather than written out.
 */
#include "combat/hittable.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/storage/settings.h"
#include "foundation/global_constants.h"
#include "monetization/ad_pause.h"
#include "monetization/monetization_fixture.h"
#include "monetization/offers/buy_information_ui.h"
#include "monetization/offers/offer_managers.h"
#include "monetization/offers/offer_popup_button.h"
#include "monetization/offers/offer_windows.h"
#include "monetization/product_objects.h"
#include "player/controls/control_ui.h"
#include "player/tools/spray_handler.h"
#include "support/recorder.h"
#include "ui/counters/resource_panel.h"
#include "ui/pause/pause_ui.h"

namespace sequora {
namespace {

/// The five families with their windows and one confirmation, as the game scene has them.
class OffersTest : public MonetizationTest {
protected:
    // The base fixture is constructed before this body runs, so Build() can already create
    // objects.
    OffersTest() { Build(); }

    // The order is forced by the references passed along: the confirmation and the three windows
    // must exist before SpecialOffers, StarterOffers and SmartOffers are built on them. Rebuild()
    // calls this again after a restart, and each handle is then set to the new object.
    void Build() {
        BuyInformationUI& buyInfo = Built("BuyInformationUI", BuyInformationUI::Build);
        _buyInfo = buyInfo;
        _special = Built("SpecialOfferScreen", SpecialOffersUI::Build);
        _starter = Built("StarterOfferScreen", StarterOffersUI::Build);
        _smart = Built("SmartOfferScreen", SmartOffersUI::Build);
        // Built() hands its callback just the object, so a lambda adds the window and the
        // confirmation. The return type is written out because a deduced one would drop the
        // reference and return by value.
        _specials = Built("SpecialOffers", [&](engine::Object& object) -> SpecialOffers& {
            return SpecialOffers::Build(object, *_special, buyInfo);
        });
        // No handle is kept for this one or for SmartOffers; the test that needs StarterOffers
        // finds it by this name.
        Built("StarterOffers", [&](engine::Object& object) -> StarterOffers& {
            return StarterOffers::Build(object, *_starter, buyInfo);
        });
        Built("SmartOffers",
              [&](engine::Object& object) -> SmartOffers& { return SmartOffers::Build(object, *_smart, buyInfo); });
        _popup = Built("OfferPopupScreen", OfferPopupButton::Build);
        // Gives the new objects some frames before the first event or tap reaches them.
        RunFrames();
    }
    /// A new run whose special offers follow `settings`.
    void Rebuild(const SpecialOfferSettings& settings) {
        // The restart comes first and Build() last, so the objects are built with the new settings
        // already in force.
        Restart();
        engine::OverrideSettings("monetization/offers/special_settings", settings);
        Build();
    }
    /// An interstitial has been shown and closed.
    static void InterstitialClosed() { AdsSystem::OnInterstitialClosed.Raise(); }
    // The window's own object must carry a Group, as the pointer is dereferenced unchecked.
    static engine::Group& GroupOf(const OfferWindow& window) { return *window.Owner().Get<engine::Group>(); }
    // The name has to belong to an object with a Text: FindObject gives a null pointer for a name
    // it doesn't find, and the result is used directly.
    static std::string TextOf(std::string_view name) {
        return engine::World::Current().FindObject(name)->Get<engine::Text>()->GetText();
    }

    // Handles, not references, because a reference could not be pointed at the new objects when
    // Rebuild() builds a second time.
    engine::Handle<BuyInformationUI> _buyInfo;
    engine::Handle<SpecialOffersUI> _special;
    engine::Handle<StarterOffersUI> _starter;
    engine::Handle<SmartOffersUI> _smart;
    engine::Handle<SpecialOffers> _specials;
    engine::Handle<OfferPopupButton> _popup;
};

// A plain TEST, since settings objects can be read without any world. The fields keep the raw
// number and the accessors raise it: -2, 0 and 1 all come back as 1.
TEST(OfferSettings, CountsBelowOneAreReadAsOne) {
    for (const int value : {-2, 0, 1}) {
        SpecialOfferSettings special;
        special.RemoveAdsOfferEveryXAds = value;
        special.InfiniteUVStaminaEveryXEmptyState = value;
        SmartOfferSettings smart;
        smart.CallToShowEveryNShopExit = value;
        EXPECT_EQ(special.RemoveAdsEvery(), 1) << value;
        EXPECT_EQ(special.InfiniteUVEvery(), 1) << value;
        EXPECT_EQ(smart.ShowEveryNShopExit(), 1) << value;
    }
}

// The first interstitial counts as due. With 3, the offer follows ads one and four and skips two
// and three; with 1 it follows each ad, and 0 gives the same row because it is read as 1.
TEST_F(OffersTest, TheRemoveAdsOfferFollowsEveryFewInterstitialsAndZeroMeansEveryOne) {
    const std::pair<int, std::vector<bool>> cases[] = {
        {3, {true, false, false, true}},
        {1, {true, true, true}},
        {0, {true, true, true}},
    };
    for (const auto& [every, offered] : cases) {
        SpecialOfferSettings settings = SpecialOfferSettings::Load();
        settings.RemoveAdsOfferEveryXAds = every;
        // With no overall cooldown, the number of ads alone decides whether the offer comes.
        settings.CooldownBetweenSpecialOffers = 0;
        Rebuild(settings);
        std::vector<bool> seen;
        for (std::size_t ad = 0; ad < offered.size(); ++ad) {
            // A new recorder for each ad, so Count() covers this ad only and is either 0 or 1.
            Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
            InterstitialClosed();
            // The offer waits for its configured delay after the ad; the extra 0.2 seconds puts
            // the check just past it.
            RunFor(settings.DelayToShowRemoveAdsOffer + 0.2f);
            seen.push_back(shown.Count() == 1);
            // Ads without an offer leave the window inactive, so the close is conditional. An open
            // window must be gone before the next ad, or it would blur that ad's result.
            if (_special->IsActive()) _special->OnCloseClick();
            RunFor(0.6f);
        }
        EXPECT_EQ(seen, offered) << every;
    }
}

// Each type is still ready when its turn comes, although another was shown a second earlier, so
// the cooldowns are kept per type. Once shown, the same type is refused.
TEST_F(OffersTest, OwnCooldownsKeepTheGameplayOffersFromComingBackAtEveryTrigger) {
    using enum SpecialOfferType;
    for (const SpecialOfferType type : {Blood, InfiniteUV, Armor}) {
        EXPECT_TRUE(_specials->IsReadyToShowOffer(type, true)) << engine::EnumName(type);
        _specials->ShowSpecialOffer(type);
        // Closed before the next check, so that the refusal comes from the cooldown and not from a
        // window still open.
        _special->OnCloseClick();
        RunFor(1);
        EXPECT_FALSE(_specials->IsReadyToShowOffer(type, true)) << engine::EnumName(type);
        // Only the removal of ads restarts the overall cooldown.
        EXPECT_TRUE(_specials->IsReadyToShowOffer(RemoveAds, true)) << engine::EnumName(type);
    }
}

TEST_F(OffersTest, ThePauseMenusRemoveAdsButtonWorksAgainOnceTheOverallCooldownIsOver) {
    // Taken from the settings, so the waits below follow a changed cooldown.
    const int cooldown = SpecialOfferSettings::Load().CooldownBetweenSpecialOffers;
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    for (int press = 0; press < 3; ++press) {
        PauseUI::OnRemoveAds.Raise();
        if (_special->IsActive()) _special->OnCloseClick();
        // One second past the cooldown, which makes each of the three presses count; a press that
        // was swallowed would leave the total below 3.
        RunFor(static_cast<float>(cooldown) + 1);
    }
    EXPECT_EQ(shown.Count(), 3);
    // Within the cooldown it waits; the banner's close button does not.
    PauseUI::OnRemoveAds.Raise();
    // The raise above came after a full cooldown and is the fourth showing. Closing it leaves the
    // running cooldown as the one thing that can hold back the next press.
    _special->OnCloseClick();
    RunFor(1);
    // One second into the cooldown, so this press adds nothing and the count stays at 4. The
    // banner's button then brings it to 5 within the same cooldown.
    PauseUI::OnRemoveAds.Raise();
    EXPECT_EQ(shown.Count(), 4);
    ControlUI::OnCloseBannerButtonClick.Raise();
    EXPECT_EQ(shown.Count(), 5);
}

/// Something that a weapon has just killed.
class KilledTarget final : public IHittable {
public:
    // The kind is the one answer that differs between targets; the other overrides are constant or
    // empty.
    explicit KilledTarget(HittableKind kind) : _kind(kind) {}
    bool IsFatalHit(const engine::Collider&, float) const override { return true; }
    void AddForceToRagdoll(engine::Collider&, engine::Vec3, float) override {}
    void TryToAffectHit(engine::Collider&, engine::Vec3, float) override {}
    void Kill(bool) override {}
    bool IsImmutable() const override { return false; }
    // Already dead, as a target is by the time a kill event is raised for it.
    bool IsDead() const override { return true; }
    bool IsHeadShot(const engine::Collider&) const override { return false; }
    HittableKind Kind() const override { return _kind; }

private:
    HittableKind _kind;
};

// The kind of target decides. Bosses and horde zombies go through the weapon's event and the
// person through the projectile's, so both events are exercised.
TEST_F(OffersTest, BloodIsOfferedAfterTheKillOfAPersonButNeverOfAFightsZombieOrBoss) {
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    for (const HittableKind kind : {HittableKind::Boss, HittableKind::HordeZombie}) {
        KilledTarget target(kind);
        Weapon::OnKillHittable.Raise(target);
        // Half a second beyond the delay, so a count of 0 means that no offer is coming rather
        // than that it is late.
        RunFor(GlobalConstants::AnimationDuration20 + 0.5f);
        EXPECT_EQ(shown.Count(), 0) << engine::EnumName(kind);
    }
    KilledTarget person(HittableKind::NPC);
    Projectile::OnKillHittable.Raise(person);
    // Stops 0.2 seconds short of the delay; the 0.4 seconds further down end 0.2 seconds past it.
    // Together they pin the moment from both sides.
    RunFor(GlobalConstants::AnimationDuration20 - 0.2f);
    EXPECT_EQ(shown.Count(), 0) << "it waits a moment after the kill";
    RunFor(0.4f);
    ASSERT_EQ(shown.Count(), 1);
    // Calls holds the arguments of each raise as a tuple, and the first argument is the offer's
    // type.
    EXPECT_EQ(std::get<0>(shown.Calls[0]), SpecialOfferType::Blood);
}

// The same button event has two outcomes, and the last shop entered or left picks between them.
// Counting both recorders each time shows that just one outcome happens.
TEST_F(OffersTest, TheExtraMoneyButtonInsideAShopOpensTheCurrencyShopAndElsewhereTheMoneyOffer) {
    Recorder currencyShop(SpecialOffers::OnCallToOpenCurrencyShop);
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    ShopStation::OnEnterShop.Raise(ShopTypes::Tools);
    MoneyResourcePanel::OnExtraMoneyButtonClicked.Raise();
    EXPECT_EQ(currencyShop.Count(), 1);
    EXPECT_EQ(shown.Count(), 0);
    // Leaves the first shop before entering the next, so the second half does not inherit the
    // state of being in a shop.
    ShopStation::OnExitShop.Raise(ShopTypes::Tools);
    // The currency shop is no shop for this.
    ShopStation::OnEnterShop.Raise(ShopTypes::Currency);
    // The currency shop's count stays at 1 from the first press, and the money offer is the new
    // result.
    MoneyResourcePanel::OnExtraMoneyButtonClicked.Raise();
    EXPECT_EQ(currencyShop.Count(), 1);
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(std::get<0>(shown.Calls[0]), SpecialOfferType::Money);
}

// Here the real button is tapped with the overlay present, so both the offer and the shop could
// open. No shop has been entered.
TEST_F(OffersTest, TheMoneysPlusOpensOneWindowTheMoneyOfferWhileItIsDueAndOtherwiseTheCurrencyShop) {
    // Built before the counter, which takes it by reference.
    CurrencyShopUI& overlay = Built("CurrencyShopUI", CurrencyShopUI::Build);
    Built("MoneyCounter",
          [&](engine::Object& object) -> MoneyResourcePanel& { return MoneyResourcePanel::Build(object, overlay); });
    RunFrames();
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    Tap("ExtraMoneyButton");
    RunFrames();
    // An assertion that ends the test, because the second half closes this very window and relies
    // on its cooldown having started.
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_FALSE(overlay.IsShown()) << "the offer alone";

    // Shown a moment ago, the offer waits out its cooldown: the plus opens the packs instead.
    _special->OnCloseClick();
    // Only frames pass here, not seconds, so the offer's cooldown is still running at the second
    // tap.
    RunFrames();
    Tap("ExtraMoneyButton");
    RunFrames();
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_TRUE(overlay.IsShown());
}

// The shop window has a button of its own, and no MoneyCounter is built, so the overlay can only
// have been opened from the shop's side.
TEST_F(OffersTest, AShopWindowsOwnPlusOpensTheCurrencyShopOverIt) {
    CurrencyShopUI& overlay = Built("CurrencyShopUI", CurrencyShopUI::Build);
    Built("ShopUI", [](engine::Object& object) -> ShopUI& { return ShopUI::Build(object, ShopTypes::Tools); });
    // Building the window does not enter the shop; the event does, and it names the same shop type
    // as the window.
    ShopStation::OnEnterShop.Raise(ShopTypes::Tools);
    RunFrames();
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    Tap("ShopExtraMoneyButton");
    RunFrames();
    EXPECT_TRUE(overlay.IsShown());
    EXPECT_EQ(shown.Count(), 0);
}

// No frame runs between the raise and the count, so the offer has to open within the event itself.
TEST_F(OffersTest, TheDisplaysRemoveAdsButtonOpensTheRemoveAdsOffer) {
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    ShopOfferButtons::OnRemoveAdsButton.Raise();
    ASSERT_EQ(shown.Count(), 1);
    EXPECT_EQ(std::get<0>(shown.Calls.back()), SpecialOfferType::RemoveAds);
}

TEST_F(OffersTest, AStarterWindowOnItsWayOutTakesNoPressAndAReopenedOneStaysUp) {
    Recorder closed(StarterOffersUI::OnCloseStarterOffer);
    // Raised directly, so the popup button need not be on screen for the starter window to open.
    OfferPopupButton::OnOfferPopupCallStarterOffer.Raise(StarterOfferType::Sprays);
    RunFor(1);
    Tap("StarterOfferClose");
    RunFor(0.2f);
    // The fade is still running: the window lets touches through, and its controls answer none that reach them.
    EXPECT_FALSE(GroupOf(*_starter).IsInteractable());
    // These calls go straight to the handlers and pass by the group's touch check, so the handlers
    // must refuse by themselves while the window is closing.
    _starter->OnCloseClick();
    _starter->OnBuyClick();
    RunFor(1);
    // One close event for the tap; the direct OnCloseClick() during the fade raised none.
    EXPECT_EQ(closed.Count(), 1);
    // The offer type's numeric value is the index into the saved array.
    EXPECT_EQ(Data().IAP.StarterOffersRejects[static_cast<std::size_t>(StarterOfferType::Sprays)], -1);
    // Asked lists the purchases requested from the store. It is empty, so OnBuyClick() during the
    // fade never reached it.
    EXPECT_TRUE(Store().Asked.empty());

    Tap("StarterOfferClose");
    RunFor(0.2f);
    OfferPopupButton::OnOfferPopupCallStarterOffer.Raise(StarterOfferType::Syringes);
    // Nothing of the old fade pulls the new one back.
    float alpha = 0;
    // Each frame's alpha becomes the lower bound for the next, so a single dip within the 40
    // frames fails, even if the window recovers later.
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        EXPECT_GE(GroupOf(*_starter).Alpha(), alpha) << frame;
        alpha = GroupOf(*_starter).Alpha();
    }
    RunFor(1);
    EXPECT_TRUE(_starter->IsActive());
    EXPECT_FLOAT_EQ(GroupOf(*_starter).Alpha(), 1);
    EXPECT_TRUE(GroupOf(*_starter).IsInteractable());
}

// All three families share one confirmation window, so its claim button must close the window that
// started the purchase and leave the others alone.
TEST_F(OffersTest, AConfirmedPurchaseClosesOnlyTheWindowThatSoldIt) {
    Recorder starterHidden(StarterOffersUI::OnHideStarterOffer);
    Recorder smartHidden(SmartOffersUI::OnHideSmartOffer);
    Recorder closed(StarterOffersUI::OnCloseStarterOffer);
    OfferPopupButton::OnOfferPopupCallStarterOffer.Raise(StarterOfferType::Sprays);
    RunFor(1);
    Tap("StarterOfferBuy");
    // Time for the store to answer and the confirmation to appear above the offer.
    RunFor(0.5f);
    EXPECT_TRUE(_buyInfo->IsShown());
    EXPECT_TRUE(_starter->IsActive()) << "the offer stays behind the confirmation";
    Tap("BuyInformationClaim");
    RunFor(1);
    EXPECT_FALSE(_starter->IsActive());
    EXPECT_EQ(starterHidden.Count(), 1);
    EXPECT_EQ(smartHidden.Count(), 0);
    // A purchase raises the hide event but not the close event, which comes from the close button
    // and goes with a refusal.
    EXPECT_EQ(closed.Count(), 0);
    // Read from Stored() and not Data(), so the purchase must have been saved as well as granted.
    EXPECT_EQ(Stored().IAP.StarterOffers[static_cast<std::size_t>(StarterOfferType::Sprays)], 1);
}

// MoneyKing brings the popup button after a refusal while Money does not, so the money pack is
// tried first, when the button has nothing else to offer.
TEST_F(OffersTest, ThePopupButtonBringsBackWhatWasTurnedDownButNotTheSmallMoneyPack) {
    _specials->ShowSpecialOffer(SpecialOfferType::Money);
    _special->OnCloseClick();
    RunFor(1);
    EXPECT_FALSE(_popup->IsShowed());

    _specials->ShowSpecialOffer(SpecialOfferType::MoneyKing);
    _special->OnCloseClick();
    RunFor(1);
    EXPECT_TRUE(_popup->IsShowed());
    // The button carries the localized name of the refused offer.
    EXPECT_EQ(TextOf("OfferPopupName"), engine::Localize("SpecialOffer_MoneyKing_Name"));

    // A press reopens it at once, without cooldowns; closing that one leaves the button away until its pause ends.
    Recorder shown(SpecialOffersUI::OnShowSpecialOffer);
    // MoneyKing was shown only moments ago, so this also shows that the press does not wait for
    // that offer's own cooldown.
    Tap("OfferPopupButton");
    RunFrames();
    EXPECT_EQ(shown.Count(), 1);
    EXPECT_FALSE(_popup->IsShowed());
    _special->OnCloseClick();
    RunFor(1);
    EXPECT_FALSE(_popup->IsShowed());
    // The second already spent above puts this wait past the end of the pause.
    RunFor(OfferPopupSettings::Load().RecallCooldown);
    EXPECT_TRUE(_popup->IsShowed());
    EXPECT_EQ(_popup->CurrentOfferType(), OfferTypes::Special);
}

// A count is written only when it reaches the threshold. With counts 1 and 5, a threshold of 1
// gives both numbers, while a threshold of 2 leaves the first line as a bare name and keeps the 5.
TEST_F(OffersTest, BonusLinesShowTheirCountsFromTheThresholdAndTheMoneyLast) {
    const std::string sprays = engine::Localize("Offer_Bonus_Sprays");
    const std::string syringes = engine::Localize("Offer_Bonus_Syringes");
    const std::string money = engine::Localize("Offer_CurencyAmount");
    const struct {
        // May be shorter than the list of names: with {0} the second name has no count and is
        // listed bare, like the first, whose 0 is below the threshold of 1.
        std::vector<int> Counts;
        int Threshold;
        // An amount of 0 adds no line. The money line has no line break after it, while each bonus
        // line does.
        int Money;
        std::string List;
    } cases[] = {
        {{1, 5}, 1, 0, sprays + ": 1\n" + syringes + ": 5\n"},
        {{1, 5}, 2, 0, sprays + "\n" + syringes + ": 5\n"},
        {{0}, 1, 300, sprays + "\n" + syringes + "\n" + money + ": 300$"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(BonusList({"Offer_Bonus_Sprays", "Offer_Bonus_Syringes"}, test.Counts, test.Threshold, test.Money),
                  test.List);
    // With no names at all, the money line stands alone.
    EXPECT_EQ(BonusList({}, {}, 1, 50), money + ": 50$");
}

// Fixes the sizes of the lists, so an entry added or dropped in the settings shows up here.
TEST_F(OffersTest, TheListsHoldEveryOfferOfEachFamilyInTheOrderOfItsTypes) {
    const auto counts = [](const auto& offer) { return offer.Counts.size(); };
    const SpecialOffersList& specials = SpecialOffersList::Load();
    const StarterOffersList& starters = StarterOffersList::Load();
    EXPECT_EQ(specials.SpecialOffers.size(), 8u);
    EXPECT_EQ(starters.StarterOffers.size(), 17u);
    EXPECT_EQ(SmartOffersList::Load().SmartOffers.size(), 15u);
    // One condition row for each of the 15 smart offers, since the next offer is chosen from these
    // rows.
    EXPECT_EQ(SmartOfferSettings::Load().Conditions.size(), 15u);
    EXPECT_EQ(InitialOffersList::Load().InitialOffers.size(), 1u);
    EXPECT_EQ(SubscriptionOffersList::Load().SubscriptionOffers.size(), 1u);
    // The grants read a spray count and a syringe count where the offer gives both.
    EXPECT_EQ(counts(*specials.GetOffer(SpecialOfferType::RemoveAdsExtra)), 2u);
    EXPECT_EQ(counts(*specials.GetOffer(SpecialOfferType::SpraysAndSyringes)), 2u);
    EXPECT_EQ(counts(*starters.GetOffer(StarterOfferType::SpraysAndSyringes)), 2u);
    // A single-item offer has exactly one count, unlike the pair above it.
    EXPECT_EQ(counts(*starters.GetOffer(StarterOfferType::Sprays)), 1u);
    EXPECT_EQ(counts(*starters.GetOffer(StarterOfferType::Syringes)), 1u);
    // Both text keys must exist for each starter offer; a failure prints the name key, even if the
    // description is the missing one.
    for (const StarterOfferDataObject& offer : starters.StarterOffers)
        EXPECT_TRUE(engine::Localization::HasKey(offer.NameCode) && engine::Localization::HasKey(offer.DescCode))
            << offer.NameCode;
}

// The next offer depends on two things, the type last shown and whether it was bought: after
// Start_1, a purchase leads to Base_1 and a refusal to Low_1. No earlier answer leads to Start_1.
TEST_F(OffersTest, TheSmartChainFollowsTheLastAnswerAndStartsOverWithoutOne) {
    const SmartOfferSettings& settings = SmartOfferSettings::Load();
    using enum SmartOfferType;
    EXPECT_EQ(settings.GetNextOffer(nullptr), Smart_Offer_Start_1);
    const SmartOfferShowResult bought{Smart_Offer_Start_1, true};
    const SmartOfferShowResult refused{Smart_Offer_Start_1, false};
    EXPECT_EQ(settings.GetNextOffer(&bought), Smart_Offer_Base_1);
    EXPECT_EQ(settings.GetNextOffer(&refused), Smart_Offer_Low_1);
    // A copy, so that taking a row out does not touch the loaded settings.
    SmartOfferSettings without = settings;
    std::erase_if(without.Conditions, [](const auto& row) { return row.Type == Smart_Offer_High_2; });
    // An answer about an offer that no longer has a row, as an older save could hold; the chain
    // goes back to its start.
    const SmartOfferShowResult unknown{Smart_Offer_High_2, true};
    EXPECT_EQ(without.GetNextOffer(&unknown), Smart_Offer_Start_1);
}

// Counted exits run as follows: the first brings nothing, the second brings the offer, and the
// fourth would be due again but falls within the cooldown.
TEST_F(OffersTest, SmartOffersComeOnEverySecondShopExitAndNotTwiceWithinTheirCooldown) {
    Data().Analytics.Playtime = 900;
    Recorder shown(SmartOffersUI::OnShowSmartOffer);
    const auto exit = [](ShopTypes type) { ShopStation::OnExitShop.Raise(type); };
    // Not counted. If it were, the Tools exit after it would be the second and would already bring
    // the offer.
    exit(ShopTypes::Currency);
    exit(ShopTypes::Tools);
    EXPECT_EQ(shown.Count(), 0) << "the first exit of a load, and a currency shop's, bring nothing";
    exit(ShopTypes::Consumables);
    EXPECT_EQ(shown.Count(), 1);
    _smart->OnCloseClick();
    RunFor(1);
    // Closing without buying is saved as the last answer, with its type and a purchase flag of
    // false; the chain in the test above reads such an answer.
    EXPECT_EQ(Data().IAP.SmartOfferResult->ShowedType, SmartOfferType::Smart_Offer_Start_1);
    EXPECT_FALSE(Data().IAP.SmartOfferResult->IsPurchased);
    exit(ShopTypes::Tools);
    // The second of two more exits is the one due by count, so the cooldown must be what stops it.
    exit(ShopTypes::Tools);
    EXPECT_EQ(shown.Count(), 1);
}

// The cases sit in pairs on either side of a limit. Play time must be above its minimum, so the
// minimum itself fails and one more passes. AutoCampResources starts on day 11 and BloodAndArmor
// on day 9.
TEST_F(OffersTest, AStarterOfferIsOfferedToThoseItFits) {
    using enum StarterOfferType;
    // Looked up by the name given in Build(), since the fixture keeps no handle to it.
    StarterOffers& starters = *engine::World::Current().FindObject("StarterOffers")->Get<StarterOffers>();
    const StarterOffersList& list = StarterOffersList::Load();
    const StarterOfferSettings& settings = StarterOfferSettings::Load();
    // Reads Data() at the time of the call, so it sees whatever the current case has just set.
    const auto fits = [&](StarterOfferType type) { return starters.IsReadyToShow(Data(), *list.GetOffer(type)); };
    // The money the offer itself would give, used below as the amount held.
    const int money = list.GetOffer(Money1)->GameCurrencyBonus;
    const struct {
        std::function<void(SaveData&)> Set;
        StarterOfferType Type;
        bool Fits;
    } cases[] = {
        {[&](SaveData& data) { data.Analytics.Playtime = settings.MinPlaytimeToShowStarterCurrencies[0] + 1; }, Money1,
         true},
        {[&](SaveData& data) { data.Analytics.Playtime = settings.MinPlaytimeToShowStarterCurrencies[0]; }, Money1,
         false},
        {[&](SaveData& data) {
             data.Analytics.Playtime = 99999;
             // Play time is set high, so the money held is what turns the offer down: a player who
             // already has as much as the pack gives is not offered it.
             data.Resources.AddCurrency(money, ResourceTypes::SoftCurrency);
         },
         Money1, false},
        {[&](SaveData& data) {
             data.Analytics.Playtime = 99999;
             // One money purchase on record rules out Money1, while the same save further down
             // fits Money4.
             data.IAP.MoneyIAPAmount = 1;
         },
         Money1, false},
        {[&](SaveData& data) {
             data.Analytics.Playtime = 99999;
             data.IAP.MoneyIAPAmount = 1;
         },
         Money4, true},
        {[](SaveData& data) { data.Day.Number = 10; }, AutoCampResources, false},
        {[](SaveData& data) { data.Day.Number = 11; }, AutoCampResources, true},
        {[](SaveData& data) { data.Day.Number = 8; }, BloodAndArmor, false},
        {[](SaveData& data) { data.Day.Number = 9; }, BloodAndArmor, true},
        {[&](SaveData& data) {
             data.Day.Number = 9;
             // Revenue of exactly three times the price still fits, and one more does not, so the
             // limit is inclusive. Day 9 is the first day on which the offer can fit at all.
             data.Analytics.Revenue = 3 * list.GetOffer(BloodAndArmor)->Price;
         },
         BloodAndArmor, true},
        {[&](SaveData& data) {
             data.Day.Number = 9;
             data.Analytics.Revenue = 3 * list.GetOffer(BloodAndArmor)->Price + 1;
         },
         BloodAndArmor, false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // A new save for each case, so nothing set by an earlier one leaks into the next.
        Data() = SaveData{};
        cases[index].Set(Data());
        EXPECT_EQ(fits(cases[index].Type), cases[index].Fits) << index;
    }
}

// Covers three ways the break can go: held back by the pause menu, accepted with Continue, and put
// away by another interstitial.
TEST_F(OffersTest, TheIdleBreakPaysForAnAcceptedAdAfterSavingAndNeverShowsOverThePauseMenu) {
    AdPause& pause = Built("AdPauseScreen", AdPause::Build);
    RunFrames();
    PauseUI::OnEnterPauseUI.Raise();
    AdsSystem::OnNeedToShowAdPause.Raise();
    EXPECT_FALSE(pause.IsActive());
    PauseUI::OnExitPauseUI.Raise();
    AdsSystem::OnNeedToShowAdPause.Raise();
    // A second request while the break is already up must not stack: one tap below closes it and
    // pays one reward.
    AdsSystem::OnNeedToShowAdPause.Raise();
    EXPECT_TRUE(pause.IsActive());

    std::vector<int> savedMoney;
    // Notes the money held at the moment of each save, which is how the order of saving and paying
    // becomes visible.
    const engine::Subscription saves =
        SaveSystem::OnSave.Subscribe([&](bool) { savedMoney.push_back(Data().Resources.Money()); });
    const int before = Data().Resources.Money();
    Tap("AdPauseContinue");
    EXPECT_FALSE(pause.IsActive());
    EXPECT_EQ(Data().Resources.Money(), before + AdPause::Reward);
    // Exactly one save during the tap. It holds the old amount although Data() already has the
    // reward, so the payment came after it.
    ASSERT_EQ(savedMoney.size(), 1u);
    EXPECT_EQ(savedMoney[0], before) << "saved before the payment";

    // Any interstitial that goes out elsewhere puts the break away, unpaid.
    RunFor(2);
    // Asserted to open again, or the check that the interstitial closes it would prove nothing.
    AdsSystem::OnNeedToShowAdPause.Raise();
    ASSERT_TRUE(pause.IsActive());
    EXPECT_TRUE(System().TryToShowInterstitial(InterstitialPlacementTypes::OnCallNext, 0));
    EXPECT_FALSE(pause.IsActive());
    // Still one reward above the start: the second break added nothing.
    EXPECT_EQ(Data().Resources.Money(), before + AdPause::Reward);
}

// IsOwned() works from a save and a product alone, so no object is built. What counts as owned
// differs by product: a weapon once it is open, sprays while a can is left, and Money1 not at all.
TEST_F(OffersTest, AProductOnShowIsAwayWhileItsThingIsOwned) {
    using Products = ShopProductNames;
    const struct {
        std::function<void(SaveData&)> Set;
        Products Product;
        bool IsOwned;
    } cases[] = {
        {[](SaveData&) {}, Products::EliteScanner, false},
        {[](SaveData& data) { data.Shop.Scanners.SetIsOpenForModel(1, true); }, Products::EliteScanner, true},
        {[](SaveData& data) { data.Tools.Tools.clear(); }, Products::EliteThemometer, true},
        {[](SaveData& data) { data.Tools.OpenTool(ToolTypes::Thermometer); }, Products::EliteThemometer, false},
        {[](SaveData& data) { data.Weapons.OpenWeapon(WeaponTypes::Rifle_M4); }, Products::Weapon_AutoRifle_M4, true},
        {[](SaveData&) {}, Products::Weapon_AutoRifle_M4, false},
        {[](SaveData& data) {
             data.Tools.OpenTool(ToolTypes::Spray);
             // A single can is enough to keep the pack away; the next case, with the tool open and
             // no can added, has it back.
             data.Shop.Sprays.Add(0, 1);
         },
         Products::Sprays, true},
        {[](SaveData& data) { data.Tools.OpenTool(ToolTypes::Spray); }, Products::Sprays, false},
        {[](SaveData& data) { data.Tools.OpenTool(ToolTypes::Syringe); }, Products::Syringes, false},
        {[](SaveData&) {}, Products::Money1, false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        Data() = SaveData{};
        cases[index].Set(Data());
        EXPECT_EQ(NativeIAPObject::IsOwned(Data(), cases[index].Product), cases[index].IsOwned) << index;
    }
}

TEST_F(OffersTest, ASprayPackGoesFromTheTableWhenBoughtAndComesBackWhenTheLastCanIsUsed) {
    // Opens the tool first, the state in which the ownership cases above leave the pack on offer
    // while no can is held.
    Data().Tools.OpenTool(ToolTypes::Spray);
    const auto& products = ProductObjectsSO::Load().Products;
    const auto pack = std::ranges::find(products, ShopProductNames::Sprays, &NativeIAPObjectSO::Product);
    // Ends the test if the list has no spray pack, since the iterator is dereferenced below.
    ASSERT_NE(pack, products.end());
    NativeIAPObject& product = Built("ProductSprays", [&](engine::Object& object) -> NativeIAPObject& {
        return NativeIAPObject::Build(object, *pack, 1);
    });
    RunFor(1.2f);
    EXPECT_TRUE(product.IsShown());
    EXPECT_EQ(product.GetCollectableName(), engine::Localize(pack->Look.Name) + " x" + std::to_string(pack->Amount));

    // Goes through the purchase, so the cans arrive only after the wait that follows.
    product.Collect();
    RunFor(0.5f);
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), pack->Amount);
    EXPECT_EQ(Stored().Shop.Sprays.GetCount(0), pack->Amount);
    EXPECT_FALSE(product.IsShown());

    // Emptied before the event is raised, because the product checks the count when it hears of
    // the use.
    Data().Shop.Sprays.Amounts[0] = 0;
    Spray::OnUseSpray.Raise();
    EXPECT_TRUE(product.IsShown());

    Data().Tutorial.IsCompleted = false;
    // The unfinished tutorial hides the product even though no can is left, and Initialize() is
    // what makes it look at the save again.
    product.Initialize();
    EXPECT_FALSE(product.IsShown());
}

TEST_F(OffersTest, EachWeaponForRealMoneyHangsOnShowOnceAndGoesWhenBought) {
    using Products = ShopProductNames;
    const Products weapons[] = {
        Products::Weapon_Pistol_Deagle, Products::Weapon_Melee_Katana,       Products::Weapon_Shotgun,
        Products::Weapon_AutoRifle_M4,  Products::Weapon_Flamethrower_Extra, Products::Weapon_Crossbow};
    const auto& products = ProductObjectsSO::Load().Products;
    for (const Products weapon : weapons) {
        // Exactly one entry is required, which also means that the search on the next line cannot
        // return the end.
        ASSERT_EQ(std::ranges::count(products, weapon, &NativeIAPObjectSO::Product), 1) << engine::EnumName(weapon);
        const NativeIAPObjectSO& config = *std::ranges::find(products, weapon, &NativeIAPObjectSO::Product);
        // The weapon's name is part of the object's name, so the products built in this loop stay
        // distinct.
        NativeIAPObject& product =
            Built("Product" + std::string(engine::EnumName(weapon)), [&](engine::Object& object) -> NativeIAPObject& {
                return NativeIAPObject::Build(object, config, 1);
            });
        RunFor(1.2f);
        ASSERT_TRUE(product.IsShown()) << engine::EnumName(weapon);
        // Counted anew for each weapon, as the earlier purchases stay in the save; each must add
        // exactly one.
        const std::size_t owned = Data().Weapons.Weapons.size();

        product.Collect();
        RunFor(0.5f);
        EXPECT_EQ(Data().Weapons.Weapons.size(), owned + 1) << engine::EnumName(weapon);
        // Checks the saved copy, so a weapon granted but not stored would fail.
        EXPECT_TRUE(NativeIAPObject::IsOwned(Stored(), weapon)) << engine::EnumName(weapon);
        EXPECT_FALSE(product.IsShown()) << engine::EnumName(weapon);
    }
}

} // namespace
} // namespace sequora

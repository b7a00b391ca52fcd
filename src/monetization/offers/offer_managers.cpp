/*
 * Decides when each family of offers is put before the player and carries the purchase through.
 * Game events and buttons lead to a readiness check; an offer that passes is remembered in
 * _currentBuyedOffer and handed to the family's window. The window's buy button then reaches
 * BuyClick, which passes the remembered offer to the shared Purchase, and once the store answers
 * the grant runs and the confirmation appears. Closing the confirmation closes the offer window
 * that is still up. Build has to connect the windows before OnEnable subscribes to their events,
 * and the families keep out of each other's way by listening for each other's show events.
 */
#include "monetization/offers/offer_managers.h"

#include "combat/hittable.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "economy/collectables/openable_pickups.h"
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_station.h"
#include "engine/core/enum.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/game_controller.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "monetization/offers/buy_information_ui.h"
#include "monetization/offers/offer_popup_button.h"
#include "monetization/offers/offer_windows.h"
#include "monetization/product_objects.h"
#include "npc/npc_manager.h"
#include "player/controls/control_ui.h"
#include "player/health/health_kit_interactable.h"
#include "player/stations/mini_game.h"
#include "player/tools/spray_handler.h"
#include "player/tools/stamina_handler.h"
#include "player/tools/syringe.h"
#include "services/internet_connection_system.h"
#include "ui/counters/resource_panel.h"
#include "ui/pause/pause_ui.h"
#include "ui/tutorial/tutorial.h"
#include "zones/destruction/destroy_ragdoll_zone.h"

#include <algorithm>
#include <cmath>

using engine::Time;

namespace sequora {
namespace {

// Stands for "never shown". Subtracting it from the current time gives about 3.4e38, which is
// longer than any cooldown, so a first showing is not held back.
constexpr float Lowest = std::numeric_limits<float>::lowest();

// Turns a type into a position in the arrays kept in type order. A negative value would become a
// huge index, so it has to be used with a bounds check or with at().
std::size_t IndexOf(auto type) { return static_cast<std::size_t>(engine::ToInt(type)); }

bool IsTutorialCompleted(const SaveData& data) { return data.Tutorial.IsCompleted; }

int SprayStock(const SaveData& data) { return data.Shop.Sprays.GetCount(0); }
int SyringeStock(const SaveData& data) { return data.Shop.Syringes.GetCount(0); }

// The elite version of a tool is the model numbered IAPModelNumber within its own category.
bool IsEliteOwned(const ShopCategoryData& models) { return models.GetIsOpenForModel(GlobalConstants::IAPModelNumber); }

// Without a game controller or an NPC manager nobody can be attacking, so a missing one does not
// hold offers back.
bool IsAttacked() {
    const auto controller = GameController::Instance();
    const auto npcs = controller ? controller->NPCManager() : nullptr;
    return npcs && npcs->HasAttackingNPC();
}

} // namespace

// A player counts as outside Russia while there is no InternetConnectionSystem. That answer picks
// the branch in InitialOffer and lets the subscription through.
bool IsPlayerInRussia() {
    const auto region = InternetConnectionSystem::Instance();
    return region && region->IsRussia();
}

// What the families share

void OfferManager::Wire(OfferWindow& window, BuyInformationUI& buyInfo) {
    _window = window;
    _buyInfoUI = buyInfo;
}

// The families override this and call it first, so that buying and closing work the same for each.
// Both handles are dereferenced here, so Wire must already have run.
void OfferManager::OnEnable() {
    Listen(_window->OnBuyButton, [this] { BuyClick(); });
    Listen(_buyInfoUI->OnCloseUI, &OfferManager::OnBuyInfoClose);
}

// The flag swallows a second click that arrives before the zero-delay call has run. The price is
// rounded to the nearest whole number for the store call, so 4.99 is passed as 5 and 2.5 as 3.
void OfferManager::Purchase(ShopProductNames product, float price, std::function<void()> grant) {
    if (_isBuying) return;
    _isBuying = true;
    IAP::Instance()->MakePurchase(product, static_cast<int>(std::lround(price)),
                                  [self = engine::Handle<OfferManager>(*this), grant = std::move(grant)] {
                                      if (!self) return;
                                      grant();
                                      self->_buyInfoUI->Show();
                                  });
    // The store answers in a later frame; a cancelled purchase leaves the offer up.
    StartRoutine(VLQLibrary::DelayedCall([this] { _isBuying = false; }, 0));
}

void OfferManager::OnBuyInfoClose() {
    // The confirmation serves every seller: only the window that is up goes with it.
    if (_window->IsActive()) _window->Close();
}

// Special offers

SpecialOffers& SpecialOffers::Build(engine::Object& object, SpecialOffersUI& window, BuyInformationUI& buyInfo) {
    SpecialOffers& offers = object.Add<SpecialOffers>();
    offers.Wire(window, buyInfo);
    offers._offerUI = window;
    // The settings are kept by address, and _currentBuyedOffer will point into the list, so the
    // loaded data must outlive the manager.
    offers._offersList = &SpecialOffersList::Load();
    offers._offersSettings = &SpecialOfferSettings::Load();
    return offers;
}

// Gives each type a slot of its own, indexed by the type. Until this has run both arrays are
// empty, and the bounds checks in IsReadyToShowOffer and Init simply pass over them.
void SpecialOffers::Start() {
    _specialOfferShowTimes.assign(_offersList->SpecialOffers.size(), Lowest);
    _specialOfferShowFlags.assign(_offersList->SpecialOffers.size(), false);
}

// The listeners tied to play, such as healing, kills or leaving a shop, ask IsPrompting before
// they put up an offer; the buttons do not. Passing false for useChecks, as the banner's close
// button, the popup buttons and the offer objects do, also skips the cooldowns and the tutorial
// check.
void SpecialOffers::OnEnable() {
    OfferManager::OnEnable();
    Listen(SaveSystem::OnLoadSave, [this](SaveData&) {
        if (!OfferPromptsSO::IsPrompting()) return;
        StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowRemoveAdsExtraOffer(); },
                                             _offersSettings->DelayToShowSpecialOfferOnStart));
    });
    Listen(AdsSystem::OnInterstitialClosed, &SpecialOffers::OnInterstitialClosed);
    Listen(PauseUI::OnRemoveAds, [this] { TryToShowOffer(SpecialOfferType::RemoveAds, true); });
    // The display's own remove-ads button, in the shop's row at the top, asks as the pause menu's does.
    Listen(ShopOfferButtons::OnRemoveAdsButton, [this] { TryToShowOffer(SpecialOfferType::RemoveAds, true); });
    Listen(ControlUI::OnCloseBannerButtonClick, [this] { TryToShowOffer(SpecialOfferType::RemoveAds, false); });
    Listen(MoneyResourcePanel::OnExtraMoneyButtonClicked, &SpecialOffers::TryToShowExtraMoneyOffer);
    // The currency shop is left out because the flag decides whether a request for more money
    // opens that very shop.
    Listen(ShopStation::OnEnterShop, [this](ShopTypes type) {
        if (type != ShopTypes::Currency) _isShopActive = true;
    });
    Listen(ShopStation::OnExitShop, [this](ShopTypes) {
        _isShopActive = false;
        if (OfferPromptsSO::IsPrompting()) TryToShowRemoveAdsExtraOffer();
    });
    Listen(StaminaHandler::OnFullRestoreUVStamina, &SpecialOffers::OnFullRestoreUVStamina);
    // Armor is the one offer here whose ownership is tested in the listener itself, since
    // IsReadyToShowOffer never looks at what has been bought.
    Listen(HealthKitInteractable::OnHeal, [this] {
        if (OfferPromptsSO::IsPrompting() && !SaveSystem::Data().IAP.IsSpecialOfferBuyed(SpecialOfferType::Armor))
            TryToShowOffer(SpecialOfferType::Armor, true);
    });
    Listen(Spray::OnUseSpray, &SpecialOffers::OnUseConsumable);
    Listen(Syringe::OnUseSyringe, &SpecialOffers::OnUseConsumable);
    Listen(Weapon::OnKillHittable, &SpecialOffers::OnKillHittable);
    Listen(Projectile::OnKillHittable, &SpecialOffers::OnKillHittable);
    Listen(DestroyRagdollZone::OnDestroyNPC, &SpecialOffers::TryToShowBloodLater);
    Listen(OfferPopupButton::OnOfferPopupCallSpecialOffer,
           [this](SpecialOfferType type) { TryToShowOffer(type, false); });
    Listen(SpecialOfferObject::OnClick, [this](SpecialOfferType type) { TryToShowOffer(type, false); });
    // The flag follows the window's own events and not the calls made here, so it stays right
    // however the window was opened or closed.
    Listen(SpecialOffersUI::OnShowSpecialOffer, [this](SpecialOfferType) { _isSpecialOfferShowed = true; });
    Listen(SpecialOffersUI::OnHideSpecialOffer, [this](SpecialOfferType, float) { _isSpecialOfferShowed = false; });
}

void SpecialOffers::TryToShowOffer(SpecialOfferType type, bool useChecks) {
    if (IsReadyToShowOffer(type, useChecks)) ShowSpecialOffer(type);
}

// An open special offer or an attack refuses even a request without checks. The rest applies only
// with checks, and a type missing from the list is refused before its fields are read.
bool SpecialOffers::IsReadyToShowOffer(SpecialOfferType type, bool useChecks) const {
    if (_isSpecialOfferShowed || IsAttacked()) return false;
    if (!useChecks) return true;
    const SpecialOfferDataObject* offer = _offersList->GetOffer(type);
    if (!offer) return false;
    const float now = Time::Now();
    const std::size_t index = IndexOf(type);
    // The overall gap must be exceeded, not just reached: with a gap of 60 and the last stamp at
    // 100, time 160 is still refused. The offer's own cooldown below is over as soon as it is
    // reached.
    if (!(now - _lastShowedSpecialOfferTime > static_cast<float>(_offersSettings->CooldownBetweenSpecialOffers)) &&
        !offer->IgnoreOverallCooldown)
        return false;
    if (offer->HasCooldown && index < _specialOfferShowTimes.size() &&
        now - _specialOfferShowTimes[index] < static_cast<float>(offer->Cooldown))
        return false;
    if (offer->ShowOnlyOncePerSession && index < _specialOfferShowFlags.size() && _specialOfferShowFlags[index])
        return false;
    // Tested last and only with checks, so a requested offer can open before the tutorial is
    // completed.
    return IsTutorialCompleted(SaveSystem::Data());
}

// Remembers the offer for BuyClick and stamps the showing for later checks. The lookup may give
// null, and then ShowSpecialOffer opens no window, though the stamps have been made.
void SpecialOffers::Init(SpecialOfferType type) {
    _currentBuyedOffer = _offersList->GetOffer(type);
    const float now = Time::Now();
    // Only the removal of ads restarts the overall cooldown.
    if (type == SpecialOfferType::RemoveAds) _lastShowedSpecialOfferTime = now;
    const std::size_t index = IndexOf(type);
    if (index < _specialOfferShowTimes.size()) _specialOfferShowTimes[index] = now;
    if (index < _specialOfferShowFlags.size()) _specialOfferShowFlags[index] = true;
}

void SpecialOffers::ShowSpecialOffer(SpecialOfferType type) {
    Init(type);
    if (_currentBuyedOffer) _offerUI->Init(type, *_currentBuyedOffer);
}

// Goes straight to the window without asking IsReadyToShowOffer, so no cooldown, attack or open
// offer holds it back. Once the Money offer has been bought, MoneyKing takes its place.
void SpecialOffers::OnNotEnoughCurrency() {
    const bool hasMoney = SaveSystem::Data().IAP.IsSpecialOfferBuyed(SpecialOfferType::Money);
    ShowSpecialOffer(hasMoney ? SpecialOfferType::MoneyKing : SpecialOfferType::Money);
}

void SpecialOffers::BuyClick() {
    const SpecialOfferDataObject* offer = _currentBuyedOffer;
    if (!offer) return;
    // The type is copied into the callback because another offer may have become the current one
    // by the time the store answers.
    Purchase(offer->InAppProductName, offer->Price, [type = offer->Type] { IAP::Instance()->OnBuySpecialOffer(type); });
}

void SpecialOffers::OnInterstitialClosed() {
    if (!IsTutorialCompleted(SaveSystem::Data()) || !OfferPromptsSO::IsPrompting()) return;
    // The count is tested before it is raised: with an interval of 3, the counts 0, 3 and 6 go on
    // and those between return. Ads closed before the end of the tutorial or while prompts are off
    // return earlier and are not counted. The interval must not be zero.
    if (_adsCount++ % _offersSettings->RemoveAdsEvery() != 0) return;
    // The lambda captures nothing and takes its data as parameters, because a coroutine keeps its
    // parameters in its own frame, while captures would vanish with the temporary lambda at the
    // first wait.
    StartRoutine([](SpecialOffers& self, float delay) -> engine::Routine {
        co_await engine::RealSeconds(delay);
        self.TryToShowOffer(SpecialOfferType::RemoveAds, true);
    }(*this, _offersSettings->DelayToShowRemoveAdsOffer));
}

void SpecialOffers::TryToShowExtraMoneyOffer() {
    // The player asked for money, so the gap between special offers is wiped first. An attack, an
    // open offer, the tutorial and the Money offer's own limits can still refuse. The wiped time
    // remains even then, so the next offer of another type is not held back by the gap either.
    _lastShowedSpecialOfferTime = Lowest;
    if (!IsReadyToShowOffer(SpecialOfferType::Money, true)) return;
    // Inside another shop the request is passed on as an event for the currency shop, and no offer
    // window is opened.
    if (_isShopActive) {
        OnCallToOpenCurrencyShop.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    const bool hasMoney = SaveSystem::Data().IAP.IsSpecialOfferBuyed(SpecialOfferType::Money);
    ShowSpecialOffer(hasMoney ? SpecialOfferType::MoneyKing : SpecialOfferType::Money);
}

void SpecialOffers::TryToShowRemoveAdsExtraOffer() {
    const SaveData& data = SaveSystem::Data();
    const auto& bought = data.IAP.SpecialOffers;
    // With the removal of ads bought and a purchase count of exactly one, the follow-up goes only
    // to a player who has bought nothing else since. A second purchase of any kind ends the
    // chance.
    if (bought[IndexOf(SpecialOfferType::RemoveAds)] >= 1 && bought[IndexOf(SpecialOfferType::RemoveAdsExtra)] == 0 &&
        data.Analytics.PurchasesCount() == 1)
        TryToShowOffer(SpecialOfferType::RemoveAdsExtra, true);
}

void SpecialOffers::OnFullRestoreUVStamina() {
    if (!OfferPromptsSO::IsPrompting()) return;
    // Here the count is raised before the test, so an interval of 3 lets 3, 6 and 9 through and
    // the first restore does not prompt, unlike the count of closed ads.
    if (++_emptyUVStaminaCount % _offersSettings->InfiniteUVEvery() == 0)
        TryToShowOffer(SpecialOfferType::InfiniteUV, true);
}

// The bundle is worth offering only when the player has both tools unlocked and has run out of
// both, so one spray or one syringe left is enough to stop it. The readiness check runs after the
// delay, when an attack or another offer may have come up.
void SpecialOffers::OnUseConsumable() {
    if (!OfferPromptsSO::IsPrompting()) return;
    const SaveData& data = SaveSystem::Data();
    if (!data.Tools.IsOpen(ToolTypes::Spray) || !data.Tools.IsOpen(ToolTypes::Syringe)) return;
    if (SprayStock(data) > 0 || SyringeStock(data) > 0) return;
    StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowOffer(SpecialOfferType::SpraysAndSyringes, true); },
                                         GlobalConstants::AnimationDuration20));
}

// Kills of bosses and horde zombies do not lead to the blood offer; bodies destroyed in a zone
// reach TryToShowBloodLater without this filter.
void SpecialOffers::OnKillHittable(IHittable& target) {
    if (target.Kind() == HittableKind::Boss || target.Kind() == HittableKind::HordeZombie) return;
    TryToShowBloodLater();
}

// Nothing is offered when blood mode is already on. Each call starts its own delay, and the
// cooldowns and the open window are looked at only when that delay ends.
void SpecialOffers::TryToShowBloodLater() {
    if (SaveSystem::Data().IsBloodMode || !OfferPromptsSO::IsPrompting()) return;
    StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowOffer(SpecialOfferType::Blood, true); },
                                         GlobalConstants::AnimationDuration20));
}

// Starter offers

StarterOffers& StarterOffers::Build(engine::Object& object, StarterOffersUI& window, BuyInformationUI& buyInfo) {
    StarterOffers& offers = object.Add<StarterOffers>();
    offers.Wire(window, buyInfo);
    offers._offerUI = window;
    offers._offersList = &StarterOffersList::Load();
    offers._offersSettings = &StarterOfferSettings::Load();
    return offers;
}

void StarterOffers::OnEnable() {
    OfferManager::OnEnable();
    Listen(_offerUI->OnCloseButton, &StarterOffers::Close);
    Listen(SaveSystem::OnLoadSave, [this](SaveData&) {
        if (!OfferPromptsSO::IsPrompting()) return;
        StartRoutine(BehaviourDelayExtensions::DoAfterSeconds([this] { TryToShowStarterOffer(SaveSystem::Data()); },
                                                              _offersSettings->DelayToShowStarterOffer,
                                                              "StarterOffers"));
    });
    // Nothing in these handlers clears the flags again, so a smart offer, a special offer, the
    // daily reward or a mini-game that comes first keeps the delayed starter offer from appearing.
    // _isShopShowed records the start of a mini-game.
    Listen(SmartOffers::OnShowSmartOffer, [this] { _isSmartOfferShowed = true; });
    Listen(OfferPopupButton::OnOfferPopupCallStarterOffer, &StarterOffers::OnPopupOfferClick);
    Listen(SpecialOffersUI::OnShowSpecialOffer, [this](SpecialOfferType) { _isSpecialOfferShowed = true; });
    Listen(ControlUI::OnDailyRewardButtonClick, [this] { _isDailyRewardShowed = true; });
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames) { _isShopShowed = true; });
}

bool StarterOffers::IsReadyToShowOffer(const SaveData& data) const {
    return !Tutorial::IsUnderWay() && IsTutorialCompleted(data) && !_isSmartOfferShowed && !_isSpecialOfferShowed &&
           !_isDailyRewardShowed && !_isShopShowed;
}

// Runs after the delay, so the flags reflect what the player has opened since the save was loaded.
// The generated offer becomes the current one before its window opens, and only then is the
// showing recorded in the save.
void StarterOffers::TryToShowStarterOffer(SaveData& data) {
    if (!IsReadyToShowOffer(data)) return;
    const StarterOfferDataObject& offer = GenerateStarterOffer(data);
    Init(offer.Type);
    _offerUI->Init(offer);
    data.IAP.OnShowStarterOffer(offer.Type);
}

// Candidates must suit the player and be absent from LastShowedStarterOffers. When none is left,
// the pick is made at random from the whole list, so the result may be an offer that IsReadyToShow
// would refuse. The list cannot be empty, because its check demands an entry for each type.
const StarterOfferDataObject& StarterOffers::GenerateStarterOffer(const SaveData& data) const {
    std::vector<const StarterOfferDataObject*> candidates;
    for (const StarterOfferDataObject& offer : _offersList->StarterOffers)
        if (IsReadyToShow(data, offer) && !engine::Contains(data.IAP.LastShowedStarterOffers, offer.Type))
            candidates.push_back(&offer);
    if (const StarterOfferDataObject* offer = GetPriorityOffer(data, candidates)) return *offer;
    return engine::Random().Pick(_offersList->StarterOffers);
}

// Keeps cheap offers from players who have spent much more: a price of 5 passes up to a revenue of
// 15 and is dropped at 16.
bool StarterOffers::CheckOfferPriceIsNotTooLow(const SaveData& data, float offerPrice) {
    return data.Analytics.Revenue <= 3 * offerPrice;
}

bool StarterOffers::HasCurrencyLessThan(const SaveData& data, ResourceTypes type, int value) {
    return !data.Resources.IsEnoughCurrency(value, type);
}

// Tests whether the offer would be of use to this player, by what is owned, used up or already
// tried. The price test comes first and applies to each type.
bool StarterOffers::IsReadyToShow(const SaveData& data, const StarterOfferDataObject& offer) const {
    using enum StarterOfferType;
    if (!CheckOfferPriceIsNotTooLow(data, offer.Price)) return false;
    const AnalyticsData& analytics = data.Analytics;
    const PurchasesData& purchases = data.IAP;
    const auto owns = [&](WeaponTypes weapon) { return data.Weapons.IsOpen(weapon); };
    const auto hasRented = analytics.GetRewarded(RewardedPlacementTypes::WeaponRent) > 0;
    // Compares the balance with the offer's own bonus: a player with 4000 counts as poorer for an
    // offer of 5000, so the purchase would more than double the balance.
    const auto isPoorer = [&] {
        return HasCurrencyLessThan(data, ResourceTypes::SoftCurrency, offer.GameCurrencyBonus);
    };
    // The thresholds are indexed by the offer's type. A type beyond the end of the settings list
    // is refused, so a short list switches the later money offers off.
    const auto hasPlayedPast = [&](std::size_t index) {
        const auto& thresholds = _offersSettings->MinPlaytimeToShowStarterCurrencies;
        return index < thresholds.size() && analytics.Playtime > thresholds[index];
    };
    const bool areToolsOpen = data.Tools.IsOpen(ToolTypes::Stethoscope) && data.Tools.IsOpen(ToolTypes::Thermometer);
    const ShopData& shop = data.Shop;
    switch (offer.Type) {
    case Money1:
    case Money2:
    // These three also require that no money purchase has been made before, while Money4 and
    // Money5 below remain open to returning buyers.
    case Money3: return isPoorer() && purchases.MoneyIAPAmount == 0 && hasPlayedPast(IndexOf(offer.Type));
    case Money4:
    case Money5: return isPoorer() && hasPlayedPast(IndexOf(offer.Type));
    case Sprays: return SprayStock(data) == 0 && analytics.UsedSprays > 0;
    case Syringes: return SyringeStock(data) == 0 && analytics.UsedSyringes > 0;
    case SpraysAndSyringes:
        return SprayStock(data) == 0 && analytics.UsedSprays >= 1 && SyringeStock(data) == 0 &&
               analytics.UsedSyringes > 0;
    // The two elite bundles exclude each other through the scanner: this one needs it not to be
    // owned as elite, the next one needs it owned. Both want the stethoscope and the thermometer
    // unlocked.
    case AllEliteTools:
        return analytics.Revenue > 0 && !IsEliteOwned(shop.Scanners) && !IsEliteOwned(shop.Thermometers) &&
               !IsEliteOwned(shop.Stethoscopes) && areToolsOpen;
    case EliteThermometerAndStethoscope:
        return IsEliteOwned(shop.Scanners) && !IsEliteOwned(shop.Thermometers) && !IsEliteOwned(shop.Stethoscopes) &&
               areToolsOpen;
    // The weapon bundles need neither weapon of the pair to be owned and at least one rental
    // through a rewarded ad, as a sign of interest.
    case Autorifles: return !owns(WeaponTypes::Rifle_AK47) && !owns(WeaponTypes::Rifle_M4) && hasRented;
    case Shotguns: return !owns(WeaponTypes::Shotgun_SawOff) && !owns(WeaponTypes::Shotgun_Shotgun) && hasRented;
    case Flamethrowers: return !owns(WeaponTypes::Flamethrower) && !owns(WeaponTypes::Flamethrower_Extra) && hasRented;
    case Archers: return !owns(WeaponTypes::Bow_Bow) && !owns(WeaponTypes::Bow_Crossbow) && hasRented;
    case Melees: return !owns(WeaponTypes::Melee_Bat) && !owns(WeaponTypes::Melee_Katana) && hasRented;
    case AutoCampResources: return data.Day.Number > 10 && !purchases.AutoResourceCampMode;
    case BloodAndArmor:
        return data.Day.Number >= 9 && !purchases.IsSpecialOfferBuyed(SpecialOfferType::Blood) &&
               !purchases.IsSpecialOfferBuyed(SpecialOfferType::Armor);
    }
    return false;
}

// Gives 1 to an offer the player shows stronger interest in and 0 to the rest, all of which have
// already passed IsReadyToShow. Sprays and syringes look at rewarded ads watched for them, and the
// bundle needs both.
int StarterOffers::Score(const SaveData& data, const StarterOfferDataObject& offer) const {
    using enum StarterOfferType;
    const AnalyticsData& analytics = data.Analytics;
    const bool hasSprayAds = analytics.GetRewarded(RewardedPlacementTypes::Spray) >= 1;
    const bool hasSyringeAds = analytics.GetRewarded(RewardedPlacementTypes::Syringe) >= 1;
    switch (offer.Type) {
    case Money1:
    case Money2:
    case Money3:
    case Money4:
    case Money5: {
        const auto& levels = _offersSettings->MinCurrencyToShowStarterCurrencies;
        const std::size_t index = IndexOf(offer.Type);
        // Being exactly at the level still counts: with a level of 500, a balance of 500 scores 1
        // and 501 scores 0. A type without a level scores 0.
        return index < levels.size() && data.Resources.Money() <= levels[index] ? 1 : 0;
    }
    case Sprays: return hasSprayAds ? 1 : 0;
    case Syringes: return hasSyringeAds ? 1 : 0;
    case SpraysAndSyringes: return hasSprayAds && hasSyringeAds ? 1 : 0;
    case AllEliteTools:
    case EliteThermometerAndStethoscope:
    case AutoCampResources:
    case BloodAndArmor: return 1;
    case Autorifles:
    case Shotguns:
    case Flamethrowers:
    case Archers:
    // One rental is enough to be eligible, but it takes three to be preferred.
    case Melees: return analytics.GetRewarded(RewardedPlacementTypes::WeaponRent) >= 3 ? 1 : 0;
    }
    return 0;
}

// Finds the highest score, then picks at random among the offers that reach it. Scores of 0, 1, 1
// leave the last two in the draw, and if all are 0 each of them takes part. Since no score is
// below the starting 0, the draw always has an entry.
const StarterOfferDataObject*
StarterOffers::GetPriorityOffer(const SaveData& data, const std::vector<const StarterOfferDataObject*>& offers) const {
    if (offers.empty()) return nullptr;
    int best = 0;
    for (const StarterOfferDataObject* offer : offers) best = std::max(best, Score(data, *offer));
    std::vector<const StarterOfferDataObject*> bestOffers;
    for (const StarterOfferDataObject* offer : offers)
        if (Score(data, *offer) == best) bestOffers.push_back(offer);
    return engine::Random().Pick(bestOffers);
}

void StarterOffers::Init(StarterOfferType type) { _currentBuyedOffer = _offersList->GetOffer(type); }

void StarterOffers::BuyClick() {
    const StarterOfferDataObject* offer = _currentBuyedOffer;
    if (!offer) return;
    Purchase(offer->InAppProductName, offer->Price, [type = offer->Type] { IAP::Instance()->OnBuyStarterOffer(type); });
}

void StarterOffers::Close() {
    if (_currentBuyedOffer) --SaveSystem::Data().IAP.StarterOffersRejects[IndexOf(_currentBuyedOffer->Type)];
}

// A popup click goes straight to the window: readiness is not asked and the showing is not
// recorded through OnShowStarterOffer. A type missing from the list does nothing.
void StarterOffers::OnPopupOfferClick(StarterOfferType type) {
    const StarterOfferDataObject* offer = _offersList->GetOffer(type);
    if (!offer) return;
    Init(offer->Type);
    _offerUI->Init(*offer);
}

// Smart offers

SmartOffers& SmartOffers::Build(engine::Object& object, SmartOffersUI& window, BuyInformationUI& buyInfo) {
    SmartOffers& offers = object.Add<SmartOffers>();
    offers.Wire(window, buyInfo);
    offers._offerUI = window;
    offers._offers = &SmartOffersList::Load();
    offers._settings = &SmartOfferSettings::Load();
    return offers;
}

void SmartOffers::OnEnable() {
    OfferManager::OnEnable();
    Listen(SaveSystem::OnLoadSave, [this](SaveData&) {
        if (!OfferPromptsSO::IsPrompting()) return;
        StartRoutine(BehaviourDelayExtensions::DoAfterSeconds(
            [this] {
                // The special offer flag is looked at only on this path after loading.
                // TryToShowSmartOffer does not test it, so leaving a shop can prompt even after a
                // special offer was shown.
                if (!_isSpecialOfferShowed) TryToShowSmartOffer(SaveSystem::Data());
            },
            _settings->DelayToShowSmartOffer, "SmartOffers"));
    });
    Listen(ShopStation::OnExitShop, &SmartOffers::OnExitShop);
    Listen(OfferPopupButton::OnOfferPopupCallSmartOffer, &SmartOffers::OnPopupOfferClick);
    Listen(SpecialOffersUI::OnShowSpecialOffer, [this](SpecialOfferType) { _isSpecialOfferShowed = true; });
}

// A counter of 0 admits the prompt after loading, before any shop visit. After that only each Nth
// exit passes: with an interval of 3, exits 3 and 6 do and 4 and 5 do not. The cooldown since the
// last smart offer must be exceeded as well.
bool SmartOffers::IsReadyToShowOffer(const SaveData& data) const {
    return IsTutorialCompleted(data) && data.Analytics.Playtime >= _settings->StartPlaytimeToShow &&
           (_exitShopCounter == 0 || _exitShopCounter % _settings->ShowEveryNShopExit() == 0) &&
           Time::Now() - _lastTimerShowedOffer > static_cast<float>(_settings->Cooldown);
}

// The next offer follows from the saved result of the previous one, with null passed when there is
// none yet.
const SmartOfferDataObject* SmartOffers::GenerateSmartOffer(const SaveData& data) {
    const auto& result = data.IAP.SmartOfferResult;
    const SmartOfferType next = _settings->GetNextOffer(result ? &*result : nullptr);
    if (next == SmartOfferType::Smart_Offer_Low_1 || next == SmartOfferType::Smart_Offer_Low_2) {
        // A player who has spent little is mostly spared the cheapest follow-ups.
        if (engine::Random().Value() <= _settings->ChanceToShowStarterOffer &&
            data.Analytics.Revenue <= _settings->RevenueLimitToShowOnlySmart)
            return nullptr;
    }
    // A type missing from the list yields the first smart offer, so the callers go on with the
    // type of the returned offer and not with the one they asked for.
    return &_offers->GetOffer(next);
}

void SmartOffers::TryToShowSmartOffer(const SaveData& data) {
    if (!IsReadyToShowOffer(data)) return;
    const SmartOfferDataObject* offer = GenerateSmartOffer(data);
    if (!offer) return;
    // The cooldown starts only here, once there is an offer to show. A skipped one leaves it
    // untouched, so the next suitable shop exit may try again.
    _lastTimerShowedOffer = Time::Now();
    Init(offer->Type);
    _offerUI->Init(*offer);
    OnShowSmartOffer.Raise();
}

void SmartOffers::Init(SmartOfferType type) { _currentBuyedOffer = &_offers->GetOffer(type); }

void SmartOffers::BuyClick() {
    const SmartOfferDataObject* offer = _currentBuyedOffer;
    if (!offer) return;
    Purchase(offer->InAppProductName, offer->Price, [type = offer->Type] { IAP::Instance()->OnBuySmartOffer(type); });
}

void SmartOffers::OnExitShop(ShopTypes type) {
    // Visits to the currency shop neither count nor prompt. Other exits are counted even while
    // prompts are off, so the interval keeps running.
    if (type == ShopTypes::Currency) return;
    ++_exitShopCounter;
    if (OfferPromptsSO::IsPrompting()) TryToShowSmartOffer(SaveSystem::Data());
}

void SmartOffers::OnPopupOfferClick(SmartOfferType type) {
    const SmartOfferDataObject& offer = _offers->GetOffer(type);
    Init(offer.Type);
    _offerUI->Init(offer);
}

// The initial offer

InitialOffer& InitialOffer::Build(engine::Object& object, InitialOfferUI& window, BuyInformationUI& buyInfo) {
    InitialOffer& offer = object.Add<InitialOffer>();
    offer.Wire(window, buyInfo);
    offer._offerUI = window;
    offer._offersList = &InitialOffersList::Load();
    offer._offersSettings = &InitialOfferSettings::Load();
    return offer;
}

// The one offer has two moments: players in Russia get it after loading with the tutorial still
// ahead, the others when they finish the tutorial. The two handlers test the region in opposite
// ways, so a player whose region stays the same meets only one of them.
void InitialOffer::OnEnable() {
    OfferManager::OnEnable();
    Listen(SaveSystem::OnLoadSave, &InitialOffer::OnFinishLoad);
    Listen(Tutorial::OnFinishTutorial, &InitialOffer::OnFinishTutorial);
}

// Asked again when the delay ends, so a purchase made while waiting still cancels the showing.
bool InitialOffer::IsReadyToShowOffer(InitialOfferType type) const {
    return SaveSystem::Data().IAP.InitialOffers[IndexOf(type)] == 0;
}

void InitialOffer::OnFinishLoad(SaveData& data) {
    if (!OfferPromptsSO::IsPrompting()) return;
    if (IsTutorialCompleted(data)) return engine::log::Info("Инишиал не показывается - тутор уже пройден");
    if (data.IAP.InitialOffers[IndexOf(InitialOfferType::Premium)] > 0)
        return engine::log::Info("Инишиал не показывается - он уже куплен");
    if (!IsPlayerInRussia()) return engine::log::Info("Инишиал не показывается - игрок не РФ");
    StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowOffer(InitialOfferType::Premium); },
                                         _offersSettings->DelayToShowInitialOfferOnStart));
}

void InitialOffer::OnFinishTutorial() {
    if (!OfferPromptsSO::IsPrompting()) return;
    const SaveData& data = SaveSystem::Data();
    // An active subscription rules out the offer on this path; the path after loading does not
    // look at it.
    if (data.IAP.IsSubsctiptionActive) return engine::log::Info("Инишиал не показывается - куплена подписка");
    if (data.IAP.InitialOffers[IndexOf(InitialOfferType::Premium)] > 0)
        return engine::log::Info("Инишиал не показывается - он уже куплен");
    if (IsPlayerInRussia()) return engine::log::Info("Инишиал не показывается - игрок в РФ");
    StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowOffer(InitialOfferType::Premium); },
                                         _offersSettings->DelayToShowInitialOfferOnStart));
}

void InitialOffer::TryToShowOffer(InitialOfferType type) {
    if (!IsReadyToShowOffer(type)) return;
    // The type serves directly as the index, which the order check of the list makes valid; at()
    // throws if it ever falls outside. The offer is set before the event and the window, so
    // BuyClick has it as soon as the button can be pressed.
    _currentBuyedOffer = &_offersList->InitialOffers.at(IndexOf(type));
    OnShowInitialOffer.Raise();
    _offerUI->Init(type, *_currentBuyedOffer);
}

void InitialOffer::BuyClick() {
    const InitialOfferDataObject* offer = _currentBuyedOffer;
    if (!offer) return;
    Purchase(offer->InAppProductName, offer->Price, [type = offer->Type] { IAP::Instance()->OnBuyInitialOffer(type); });
}

// The subscription

SubscriptionOffer& SubscriptionOffer::Build(engine::Object& object, SubscriptionOfferUI& window,
                                            BuyInformationUI& buyInfo) {
    SubscriptionOffer& offer = object.Add<SubscriptionOffer>();
    offer.Wire(window, buyInfo);
    offer._offerUI = window;
    offer._offersList = &SubscriptionOffersList::Load();
    offer._offersSettings = &SubscriptionOfferSettings::Load();
    return offer;
}

void SubscriptionOffer::OnEnable() {
    OfferManager::OnEnable();
    Listen(SaveSystem::OnLoadSave, &SubscriptionOffer::OnFinishLoad);
    Listen(PauseUI::OnSubscriptionButtonClickEvent, &SubscriptionOffer::OnSubscriptionButtonClick);
}

// Prompts by itself only before the tutorial is completed and outside Russia. InitialOffer asks
// for the opposite region at the same moment, so loading a save does not schedule both.
void SubscriptionOffer::OnFinishLoad(SaveData& data) {
    if (!OfferPromptsSO::IsPrompting() || IsTutorialCompleted(data) || data.IAP.IsSubsctiptionActive ||
        IsPlayerInRussia())
        return;
    StartRoutine(VLQLibrary::DelayedCall([this] { TryToShowOffer(SubscriptionOfferType::Premium); },
                                         _offersSettings->DelayToShowSubscriptionOfferOnStart));
}

// A click from the pause menu works without a delay, whatever the tutorial or IsPrompting say, but
// an active subscription and the region still refuse it.
void SubscriptionOffer::OnSubscriptionButtonClick() {
    if (SaveSystem::Data().IAP.IsSubsctiptionActive)
        return engine::log::Info("Не показываем подписку - подписка уже активна");
    if (IsPlayerInRussia()) return engine::log::Info("Не показываем подписку - игрок из РФ");
    TryToShowOffer(SubscriptionOfferType::Premium);
}

// Looks at the initial Premium offer and not at the type passed in: whoever has bought that one is
// not shown a subscription, even on request.
bool SubscriptionOffer::IsReadyToShowOffer(SubscriptionOfferType) const {
    return SaveSystem::Data().IAP.InitialOffers[IndexOf(InitialOfferType::Premium)] == 0;
}

void SubscriptionOffer::TryToShowOffer(SubscriptionOfferType type) {
    if (!IsReadyToShowOffer(type)) return;
    _currentBuyedOffer = &_offersList->SubscriptionOffers.at(IndexOf(type));
    OnShowSubscriptionOffer.Raise();
    _offerUI->Init(type, *_currentBuyedOffer);
}

void SubscriptionOffer::BuyClick() {
    const SubscriptionOfferDataObject* offer = _currentBuyedOffer;
    if (!offer) return;
    // As with the other families, only the type travels with the purchase, so the grant does not
    // depend on which offer is current when the store answers.
    Purchase(offer->InAppProductName, offer->Price,
             [type = offer->Type] { IAP::Instance()->OnBuySubscriptionOffer(type); });
}

} // namespace sequora

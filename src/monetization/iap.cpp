/*
 * Takes purchases from the store into the save data. MakePurchase counts a completed purchase,
 * runs the caller's callback and raises the event, but does not save. The offer methods record
 * what was bought, hand out the contents through the shared static grants, and save last. Loading
 * a save recomputes the paying segment, puts back the reason for having no ads, and once a run
 * settles the subscription with the store. Lasting state lives in the save data; the component
 * itself holds only its settings and a flag for the run.
 */
#include "monetization/iap.h"

#include "combat/weapons_list.h"
#include "engine/core/calendar.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/storage/json.h"
#include "foundation/global_constants.h"
#include "foundation/global_functions.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/ads_system.h"
#include "monetization/offers/offer_data.h"
#include "monetization/skip_ads_settings.h"
#include "platform/store.h"
#include "services/play_store_services_handler.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"

namespace sequora {

using engine::ToInt;
using publisher::Ads;
namespace {

SaveData& Data() { return SaveSystem::Data(); }

void Save(bool ignoreBlockers) { SaveSystem::Instance()->Save(false, ignoreBlockers); }

void AddSoftCurrency(int amount) { Data().Resources.AddCurrency(amount, ResourceTypes::SoftCurrency); }

void HideBanner() {
    if (const auto ads = AdsSystem::Instance()) ads->HideBanner();
}

void RemoveAds() {
    // The flag is the lasting part: OnLoadSave adds the Iap reason again from it, and
    // DisableSubscription reads it before it brings ads back.
    Data().Ads.IsAdsEnabled = false;
    HideBanner();
    Ads::AddNoAdsReasons(NoAdsReason::Iap);
}

// A list that is too short counts as zeros: with {3}, index 0 gives 3 and index 1 gives 0.
int CountAt(const std::vector<int>& counts, std::size_t index) { return index < counts.size() ? counts[index] : 0; }

const SubscriptionOfferDataObject& Subscription() { return SubscriptionOffersList::Load().SubscriptionOffers.at(0); }

/// The purchase as the analytics services are told of it.
publisher::StorePurchase PurchaseOf(const platform::Product& product) {
    // This reads the product's last receipt, so it has to run after the purchase is complete, as
    // it does in MakePurchase.
    const platform::Receipt receipt = platform::Store::Current().LastReceipt(product);
    return {.ProductID = product.Id,
            .ProductType = product.SubscriptionDays > 0 ? publisher::ProductType::Subscription
                                                        : publisher::ProductType::Consumable,
            .LocalizedPrice = receipt.LocalizedPrice,
            .CurrencyCode = receipt.CurrencyCode,
            .TransactionID = receipt.TransactionId,
            .Payload = receipt.Payload,
            .Data = receipt.Data,
            .Signature = receipt.Signature};
}

platform::Product ProductOf(ShopProductNames product, int price) {
    // The enumerator's name is the store id and the end of the title's localization key, so
    // renaming an enumerator changes both. OnLoadSave asks about the subscription by the same
    // name.
    const std::string id(engine::EnumName(product));
    // Days above 0 make PurchaseOf report a subscription; other products get 0 and are reported as
    // consumables.
    return {.Id = id,
            .Title = engine::LocalizeOrEmpty("Product_" + id),
            .Price = price,
            .SubscriptionDays = product == ShopProductNames::Subscription ? Subscription().Days : 0};
}

} // namespace

void InAppSettings::Check(const engine::JsonIn& in) const {
    in.Require(WhaleAverageRevenue > 0, "WhaleAverageRevenue", "must be above 0");
    // RecalculatePayBehaviour divides the revenue by the purchase count once the count reaches
    // this minimum. A minimum of 1 keeps that divisor above 0.
    in.Require(MinimumDolphinIAPCount >= 1, "MinimumDolphinIAPCount", "must be at least 1");
    in.Require(RemotePriceCoefficient > 0, "RemotePriceCoefficient", "must be above 0");
}

void IAP::OnEnable() { Listen(SaveSystem::OnLoadSave, &IAP::OnLoadSave); }

void IAP::OnLoadSave(SaveData& data) {
    // The segment is worked out again from the record at each load, so the Whale that some grants
    // set directly holds only until then.
    RecalculatePayBehaviour();
    if (!data.Ads.IsAdsEnabled) Ads::AddNoAdsReasons(NoAdsReason::Iap);
    // Once a run, on the record that the game goes on with; the store knows whether the subscription still runs.
    if (std::exchange(_hasStartedRun, true) || !data.IAP.IsSubsctiptionActive) return;
    // The run flag is set at the first load even when no subscription is active. One bought later
    // in the run is therefore not checked again by another load.
    if (platform::Store::Current().IsSubscriptionActive(std::string(engine::EnumName(ShopProductNames::Subscription))))
        EnableSubscription();
    else
        DisableSubscription();
}

void IAP::MakePurchase(ShopProductNames product, int price, std::function<void()> onSuccess) {
    // The store answers through a callback, so it holds a handle, which shows whether the
    // component still exists by then. The product, price and callback are kept by value, because
    // this call may have returned.
    platform::Store::Current().Purchase(
        ProductOf(product, price), [self = engine::Handle<IAP>(*this), product, price,
                                    onSuccess = std::move(onSuccess)](platform::PurchaseResult result) {
            if (result != platform::PurchaseResult::Purchased || !self) return;
            // Counted first, so that what the grant raises already sees the purchase.
            AnalyticsData& analytics = Data().Analytics;
            analytics.AddIAP(product);
            analytics.AddRevenue(static_cast<float>(price));
            // An offer method run here saves at its end, and that save also holds the count and
            // revenue added above. Moving the counting below this line would leave them out of it.
            if (onSuccess) onSuccess();
            OnInApp.Raise("USD", static_cast<float>(price), "IAP", std::string(engine::EnumName(product)), "cart");
            if (const auto services = PlayStoreServicesHandler::Instance()) services->CallRateUs();
            publisher::Analytics::SendIapRevenue(PurchaseOf(ProductOf(product, price)));
        });
}

// The product is built just as in MakePurchase, so the text belongs to the id that will be sold.
std::string IAP::PriceText(ShopProductNames product, int price) {
    return platform::Store::Current().PriceText(ProductOf(product, price));
}

bool IAP::IsStoreAvailable() { return platform::Store::Current().IsAvailable(); }

void IAP::OnBuyInitialOffer(InitialOfferType type) {
    PurchasesData& purchases = Data().IAP;
    // The enumerator's value is the slot in the record, so the order of the enumerators is part of
    // the save format.
    purchases.InitialOffers[static_cast<std::size_t>(ToInt(type))] = 1;
    // An offer missing from the list costs only its currency bonus; the rest is still granted.
    if (const InitialOfferDataObject* offer = InitialOffersList::Load().GetOffer(type))
        AddSoftCurrency(offer->GameCurrencyBonus);
    if (type == InitialOfferType::Premium) {
        RemoveAds();
        ++purchases.MoneyIAPAmount;
        BuyWeapon(WeaponTypes::Flamethrower_Extra);
        AddConsumable(ToolTypes::Spray, 2);
        AddConsumable(ToolTypes::Syringe, 2);
    }
    purchases.Type = PlayerPayingBehaviourTypes::Whale;
    Save(true);
}

void IAP::OnBuySpecialOffer(SpecialOfferType type) {
    PurchasesData& purchases = Data().IAP;
    // Recorded before the offer is looked up, so the purchase is kept even when the list has no
    // entry for it.
    purchases.OnBuySpecialOffer(type);
    const SpecialOfferDataObject* offer = SpecialOffersList::Load().GetOffer(type);
    if (offer) AddSoftCurrency(offer->GameCurrencyBonus);
    switch (type) {
    case SpecialOfferType::RemoveAds: RemoveAds(); break;
    case SpecialOfferType::RemoveAdsExtra:
    case SpecialOfferType::SpraysAndSyringes:
        if (offer) {
            // The order in Counts is fixed: sprays first, then syringes. With {2, 5} the player
            // gets 2 sprays and 5 syringes.
            AddConsumable(ToolTypes::Spray, CountAt(offer->Counts, 0));
            AddConsumable(ToolTypes::Syringe, CountAt(offer->Counts, 1));
        }
        break;
    case SpecialOfferType::Money:
    // The currency was already paid from GameCurrencyBonus above; only the number of money
    // purchases is left to raise.
    case SpecialOfferType::MoneyKing: ++purchases.MoneyIAPAmount; break;
    // Beyond the record and the currency, this offer and the armor are passed on by their events
    // alone.
    case SpecialOfferType::InfiniteUV: OnBuyInfiniteUV.Raise(); break;
    case SpecialOfferType::Armor: OnBuyArmor.Raise(); break;
    case SpecialOfferType::Blood: Data().IsBloodMode = true; break;
    }
    // Armor is the one type whose save does not ask to ignore blockers.
    Save(type != SpecialOfferType::Armor);
}

void IAP::OnBuyStarterOffer(StarterOfferType type) {
    using enum StarterOfferType;
    PurchasesData& purchases = Data().IAP;
    purchases.OnBuyStarterOffer(type);
    const StarterOfferDataObject* offer = StarterOffersList::Load().GetOffer(type);
    if (offer) AddSoftCurrency(offer->GameCurrencyBonus);
    // A missing offer gives an empty list, which CountAt turns into amounts of 0, so the cases
    // below need no check for null.
    const std::vector<int> counts = offer ? offer->Counts : std::vector<int>{};
    // Any tool but the thermometer is treated as a stethoscope here, so pass only those two.
    const auto openLater = [this](ToolTypes tool, float seconds) {
        // Owned at once, so that the save below keeps it; chosen and announced a moment later.
        SaveSystem::ShopData()
            .GetData(tool == ToolTypes::Thermometer ? ShopCategories::Thermometers : ShopCategories::Stethoscopes)
            ->SetIsOpenForModel(GlobalConstants::IAPModelNumber, true);
        // The tool is captured by value because the delayed call outlives this method. OpenTool
        // then marks the model open once more, makes it the chosen one and raises OnBuyTools.
        StartRoutine(VLQLibrary::DelayedCall([tool] { OpenTool(tool, GlobalConstants::IAPModelNumber); }, seconds));
    };
    switch (type) {
    case Money1:
    case Money2:
    case Money3:
    case Money4:
    case Money5: ++purchases.MoneyIAPAmount; break;
    case Sprays: AddConsumable(ToolTypes::Spray, CountAt(counts, 0)); break;
    case Syringes: AddConsumable(ToolTypes::Syringe, CountAt(counts, 0)); break;
    case SpraysAndSyringes:
        AddConsumable(ToolTypes::Spray, CountAt(counts, 0));
        AddConsumable(ToolTypes::Syringe, CountAt(counts, 1));
        break;
    case AllEliteTools:
        // The scanner is announced at once and the other two after different delays, so each tool
        // gets its own moment.
        OpenTool(ToolTypes::Scanner, GlobalConstants::IAPModelNumber);
        openLater(ToolTypes::Thermometer, GlobalConstants::AnimationDuration05);
        openLater(ToolTypes::Stethoscope, GlobalConstants::AnimationDuration10);
        break;
    case EliteThermometerAndStethoscope:
        OpenTool(ToolTypes::Thermometer, GlobalConstants::IAPModelNumber);
        openLater(ToolTypes::Stethoscope, GlobalConstants::AnimationDuration05);
        break;
    case Autorifles:
        BuyWeapon(WeaponTypes::Rifle_AK47);
        BuyWeapon(WeaponTypes::Rifle_M4);
        break;
    case Shotguns:
        BuyWeapon(WeaponTypes::Shotgun_SawOff);
        BuyWeapon(WeaponTypes::Shotgun_Shotgun);
        break;
    case Flamethrowers:
        BuyWeapon(WeaponTypes::Flamethrower);
        BuyWeapon(WeaponTypes::Flamethrower_Extra);
        break;
    case Archers:
        BuyWeapon(WeaponTypes::Bow_Bow);
        BuyWeapon(WeaponTypes::Bow_Crossbow);
        break;
    case Melees:
        BuyWeapon(WeaponTypes::Melee_Bat);
        BuyWeapon(WeaponTypes::Melee_Katana);
        break;
    case AutoCampResources:
        purchases.AutoResourceCampMode = true;
        OnBuyCampAutoResources.Raise();
        break;
    case BloodAndArmor:
        // Each call is a full special offer grant, with its own record, currency bonus and save,
        // on top of what this starter offer pays.
        OnBuySpecialOffer(SpecialOfferType::Blood);
        OnBuySpecialOffer(SpecialOfferType::Armor);
        break;
    }
    // A bought starter counts as a bought first smart offer.
    Data().IAP.SmartOfferResult = SmartOfferShowResult{SmartOfferType::Smart_Offer_Start_1, true};
    // This has to stay last: the nested special offers save before SmartOfferResult is set, so
    // their saves do not hold it.
    Save(true);
}

void IAP::OnBuySmartOffer(SmartOfferType type) {
    using enum SmartOfferType;
    Data().IAP.OnBuySmartOffer(type);
    const SmartOfferDataObject& offer = SmartOffersList::Load().GetOffer(type);
    AddSoftCurrency(offer.GameCurrencyBonus);
    Data().Resources.AddCurrency(offer.HardCurrencyBonus, ResourceTypes::HardCurrency);
    switch (type) {
    case Smart_Offer_Start_1:
    case Smart_Offer_Base_1:
    case Smart_Offer_High_1:
    // The second argument is the scanner model that is opened and chosen. It depends on the offer:
    // 3 here, 2 for the low offers, 6 for Great_2 and 5 for Mega_1.
    case Smart_Offer_High_4: OpenTool(ToolTypes::Scanner, 3); break;
    case Smart_Offer_Low_1:
    case Smart_Offer_Low_2: OpenTool(ToolTypes::Scanner, 2); break;
    case Smart_Offer_Great_2: OpenTool(ToolTypes::Scanner, 6); break;
    case Smart_Offer_Mega_1: OpenTool(ToolTypes::Scanner, 5); break;
    // The remaining offers, such as Smart_Offer_Giga, consist of the two currency bonuses alone.
    default: break;
    }
    Save(false);
}

void IAP::OnBuySubscriptionOffer(SubscriptionOfferType) {
    // This bonus comes with the purchase itself. EnableSubscription may add the daily one on top.
    AddSkipAds(Subscription().SkipAdsBonus);
    EnableSubscription();
    Data().IAP.Type = PlayerPayingBehaviourTypes::Whale;
    Save(false);
}

// Runs for a new purchase and also at the first load of a run with a subscription that the store
// confirms, so whatever is added here must bear repeating. It does not save;
// OnBuySubscriptionOffer does so afterwards.
void IAP::EnableSubscription() {
    Data().IAP.IsSubsctiptionActive = true;
    HideBanner();
    // The subscription has a reason of its own, so that its end takes away this bit and leaves the
    // Iap one of a player who bought ads off.
    Ads::AddNoAdsReasons(NoAdsReason::Subscription);
    Ads::SetAppOpenEnabled(false);
    CheckDailySubscriptionRewards();
    BuyWeapon(WeaponTypes::Rifle_AK47);
    OnBuySubscription.Raise(1.5f);
}

void IAP::CheckDailySubscriptionRewards() {
    PurchasesData& purchases = Data().IAP;
    const engine::DateTime now = engine::Calendar::UtcNow();
    // The start of today is compared with the moment of the last bonus. After a bonus on day 5 at
    // 15:00, a call at 20:00 compares day 5 at 0:00 and stops, while one on day 6 at 0:05 pays.
    // Missed days are not made up.
    if (now.Date() <= purchases.LastSubsctiptionBonusDate) return;
    AddSkipAds(Subscription().SkipAdsBonus);
    purchases.LastSubsctiptionBonusDate = now;
}

void IAP::DisableSubscription() {
    SaveData& data = Data();
    data.IAP.IsSubsctiptionActive = false;
    Ads::RemoveNoAdsReasons(NoAdsReason::Subscription);
    // A player who also bought ads off keeps the banner and the app open ad off.
    if (data.Ads.IsAdsEnabled) {
        if (const auto ads = AdsSystem::Instance()) ads->TryToShowBanner(BannerPlacementTypes::Banner_Default);
        Ads::SetAppOpenEnabled(true);
    }
    // A rifle that was bought for itself stays.
    if (data.IAP.StarterOffers[static_cast<std::size_t>(ToInt(StarterOfferType::Autorifles))] == 1) return;
    constexpr WeaponTypes rifle = WeaponTypes::Rifle_AK47;
    // From here on, BuyWeapon is undone step by step: the rent, the weapon, the shop entry and the
    // coefficients. The return above must stay below the ad changes, which apply to owners of the
    // rifle pack too.
    data.WeaponRent.UnBuy(rifle);
    data.Weapons.CloseWeapon(rifle);
    ShopCategoryData& weapons = data.Shop.Weapons;
    weapons.SetIsOpenForModel(ToInt(rifle), false);
    // The closed rifle must not stay the chosen model, so the choice falls back to the default
    // pistol.
    if (weapons.ChoosenModel == ToInt(rifle)) weapons.ChoosenModel = ToInt(WeaponTypes::Pistol_Default);
    const WeaponSettingsSO& settings = WeaponsListSO::Load().Get(rifle);
    data.Weapons.TryToRemoveWeaponCoefficient(settings.DamageToBaseCoefficient, settings.HordeCoefficient);
}

void IAP::OnBuySkipAdsSpecialOffer(SkipAdsTypes type) {
    const SkipAdsOfferSO& pack = SkipAdsSettingsSO::Load().Offer(type);
    Data().SkipAds.OnBuySkipAdsOffer(pack.Type, pack.IsInfinite);
    AddSkipAds(pack.Amount);
    Save(false);
}

// Ownership is kept in several records that must agree: rent, weapons, shop and coefficients.
// DisableSubscription reverses the same set, so a record added here needs its counterpart there.
// The event comes last, when listeners can already see the weapon as owned.
void IAP::BuyWeapon(WeaponTypes type) {
    SaveData& data = Data();
    data.WeaponRent.Buy(type);
    data.Weapons.OpenWeapon(type);
    data.Shop.Weapons.SetIsOpenForModel(ToInt(type), true);
    const WeaponSettingsSO& settings = WeaponsListSO::Load().Get(type);
    data.Weapons.TryToAddWeaponCoefficient(settings.DamageToBaseCoefficient, settings.HordeCoefficient);
    OnBuyWeapon.Raise(type);
}

void IAP::AddConsumable(ToolTypes type, int amount) {
    if (type == ToolTypes::Syringe) Data().Shop.Syringes.Add(0, amount);
    if (type == ToolTypes::Spray) Data().Shop.Sprays.Add(0, amount);
    // Raised for any type and amount, even when nothing was added.
    OnBuyTools.Raise(type);
}

void IAP::OpenTool(ToolTypes type, int modelNumber) {
    ShopCategories category;
    switch (type) {
    case ToolTypes::Scanner: category = ShopCategories::Scanners; break;
    case ToolTypes::Thermometer: category = ShopCategories::Thermometers; break;
    case ToolTypes::Stethoscope: category = ShopCategories::Stethoscopes; break;
    // Leaving here keeps category from being read without a value. A new kind of tool needs a case
    // above, or the call does nothing and raises no event.
    default: return;
    }
    ShopCategoryData& models = *SaveSystem::ShopData().GetData(category);
    models.SetIsOpenForModel(modelNumber, true);
    models.ChoosenModel = modelNumber;
    OnBuyTools.Raise(type);
}

void IAP::AddSkipAds(int amount) {
    if (amount != 0) Data().SkipAds.AddSkipAds(amount);
}

CurrencyData IAP::GetActualPrice(CurrencyData price) const {
    if (price.CurrencyType == ResourceTypes::HardCurrency) return price;
    // The coefficient is in percent. At 50, a soft price of 246 becomes 123, which rounds up to
    // 125 and ends as 124.
    price.Amount = GlobalFunctions::GetRoundedPrice5Minus1(_settings.RemotePriceCoefficient / 100 *
                                                           static_cast<float>(price.Amount));
    return price;
}

void IAP::RecalculatePayBehaviour() {
    SaveData& data = Data();
    // The argument only picks the overload for smart offers; its value is not used.
    const float watched = data.OfferBehaviour.GetAverageWatchPlaytime(SmartOfferType{});
    const int count = data.Analytics.PurchasesCount();
    const float revenue = data.Analytics.Revenue;
    // A reference into the save data, so the assignments below change the record itself.
    PlayerPayingBehaviourTypes& type = data.IAP.Type;
    if (count < _settings.MinimumDolphinIAPCount) {
        // With the default settings and no purchases, a watch figure of 5 is above 4 and gives
        // Dolphin, while 3 gives Fry. The test on count matters only when the minimum is above 1.
        const bool isDolphin =
            _settings.AverageWatchOfferTimeDolphin < 0 || watched > _settings.AverageWatchOfferTimeDolphin || count > 0;
        type = isDolphin ? PlayerPayingBehaviourTypes::Dolphin : PlayerPayingBehaviourTypes::Fry;
    } else {
        // With the default of 5, two purchases worth 12 in total average 6 and give Whale.
        type = revenue / static_cast<float>(count) >= _settings.WhaleAverageRevenue ? PlayerPayingBehaviourTypes::Whale
                                                                                    : PlayerPayingBehaviourTypes::Fry;
    }
}

} // namespace sequora

/*
 * Loads the offer settings from their files, states the ranges their values must keep and answers
 * the few questions that take more than reading a field. Each Load names its own file, and the
 * Check functions report a bad value under a field's name. Counts that mean "every X-th" are
 * raised to 1 when they are read instead of being checked. GetNextOffer looks up the follow-up in
 * the same table of conditions whose completeness Check requires.
 */
#include "monetization/offers/offer_settings.h"

#include "engine/core/enum.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "monetization/purchases_data.h"

#include <algorithm>

namespace sequora {

const OfferPromptsSO& OfferPromptsSO::Load() {
    return engine::LoadSettings<OfferPromptsSO>("monetization/offers/prompts");
}

const SpecialOfferSettings& SpecialOfferSettings::Load() {
    return engine::LoadSettings<SpecialOfferSettings>("monetization/offers/special_settings");
}

void SpecialOfferSettings::Check(const engine::JsonIn& in) const {
    in.Require(DelayToShowSpecialOfferOnStart >= 0 && DelayToShowRemoveAdsOffer >= 0, "DelayToShowRemoveAdsOffer",
               "must not be negative");
    in.Require(CooldownBetweenSpecialOffers >= 0, "CooldownBetweenSpecialOffers", "must not be negative");
}

// Check does not test this count: 0 or -3 in the file comes out as 1 here, so a caller can divide
// by the result.
int SpecialOfferSettings::RemoveAdsEvery() const { return std::max(RemoveAdsOfferEveryXAds, 1); }

int SpecialOfferSettings::InfiniteUVEvery() const { return std::max(InfiniteUVStaminaEveryXEmptyState, 1); }

const StarterOfferSettings& StarterOfferSettings::Load() {
    return engine::LoadSettings<StarterOfferSettings>("monetization/offers/starter_settings");
}

void StarterOfferSettings::Check(const engine::JsonIn& in) const {
    constexpr std::size_t moneyOffers = 5;
    // A longer list passes; a shorter one would leave the last money offers without a limit of
    // their own.
    in.Require(MinCurrencyToShowStarterCurrencies.size() >= moneyOffers, "MinCurrencyToShowStarterCurrencies",
               "needs an entry for each of the five money offers");
    in.Require(MinPlaytimeToShowStarterCurrencies.size() >= moneyOffers, "MinPlaytimeToShowStarterCurrencies",
               "needs an entry for each of the five money offers");
    in.Require(DelayToShowStarterOffer >= 0, "DelayToShowStarterOffer", "must not be negative");
}

const SmartOfferSettings& SmartOfferSettings::Load() {
    return engine::LoadSettings<SmartOfferSettings>("monetization/offers/smart_settings");
}

void SmartOfferSettings::Check(const engine::JsonIn& in) const {
    in.Require(ChanceToShowStarterOffer >= 0 && ChanceToShowStarterOffer <= 1, "ChanceToShowStarterOffer",
               "is a probability, from 0 to 1");
    in.Require(DelayToShowSmartOffer >= 0 && Cooldown >= 0, "Cooldown", "must not be negative");
    bool hasEveryRow = true;
    // Goes through the enum's values from 0 and wants exactly one row for each: a missing type
    // counts 0, a doubled one 2, and both fail. A second row for a type would have no effect, as
    // GetNextOffer stops at the first match.
    for (int type = 0; type < engine::EnumCount<SmartOfferType>; ++type)
        hasEveryRow = hasEveryRow && std::ranges::count(Conditions, static_cast<SmartOfferType>(type),
                                                        &SmartOfferConditionSetting::Type) == 1;
    in.Require(hasEveryRow, "Conditions", "needs one row for each smart offer");
}

int SmartOfferSettings::ShowEveryNShopExit() const { return std::max(CallToShowEveryNShopExit, 1); }

SmartOfferType SmartOfferSettings::GetNextOffer(const SmartOfferShowResult* result) const {
    if (!result) return SmartOfferType::Smart_Offer_Start_1;
    const auto row =
        std::ranges::find_if(Conditions, [&](const auto& row) { return row.IsShowed(result->ShowedType); });
    // The row is matched by the offer that was shown, and the answer then picks between its two
    // follow-ups: NextTypeOnYes after a purchase, NextTypeOnNo after a refusal. The end test comes
    // first because the end iterator must not be read.
    return row == Conditions.end() ? SmartOfferType::Smart_Offer_Start_1 : row->GetType(result->IsPurchased);
}

const InitialOfferSettings& InitialOfferSettings::Load() {
    return engine::LoadSettings<InitialOfferSettings>("monetization/offers/initial_settings");
}

void InitialOfferSettings::Check(const engine::JsonIn& in) const {
    in.Require(DelayToShowInitialOfferOnStart >= 0, "DelayToShowInitialOfferOnStart", "must not be negative");
}

const SubscriptionOfferSettings& SubscriptionOfferSettings::Load() {
    return engine::LoadSettings<SubscriptionOfferSettings>("monetization/offers/subscription_settings");
}

void SubscriptionOfferSettings::Check(const engine::JsonIn& in) const {
    in.Require(DelayToShowSubscriptionOfferOnStart >= 0, "DelayToShowSubscriptionOfferOnStart", "must not be negative");
}

const OfferPopupSettings& OfferPopupSettings::Load() {
    return engine::LoadSettings<OfferPopupSettings>("monetization/offers/popup_button");
}

void OfferPopupSettings::Check(const engine::JsonIn& in) const {
    // A fade must have a length, so 0 is refused here, while a recall may follow its press at once
    // and 0 passes.
    in.Require(ShowTime > 0, "ShowTime", "must be above 0");
    in.Require(RecallCooldown >= 0, "RecallCooldown", "must not be negative");
}

} // namespace sequora

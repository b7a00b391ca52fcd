/*
 * Loads the lists of offers from the settings, checks them and looks offers up by type. Each Load
 * names its own settings entry, and each Check reports through the JSON reader against the field
 * that holds the list. Four of the lists must match their type enum entry for entry, while the
 * smart offers only have to be present, and that difference decides how a failed lookup ends.
 */
#include "monetization/offers/offer_data.h"

#include "engine/core/enum.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {
namespace {

/// One entry for each type, in the type's order, so that a type is also an index.
template <class Offer>
void RequireEveryTypeInOrder(const engine::JsonIn& in, const std::vector<Offer>& offers, std::string_view field) {
    using Type = decltype(Offer::Type);
    // The size is compared first, so the loop runs only over a list of the right length. It stops
    // at the first entry whose type differs from its index: types 0, 2, 1 fail at index 1, and a
    // duplicate or a gap fails in the same way.
    bool isInOrder = offers.size() == static_cast<std::size_t>(engine::EnumCount<Type>);
    for (std::size_t index = 0; isInOrder && index < offers.size(); ++index)
        isInOrder = engine::ToInt(offers[index].Type) == static_cast<int>(index);
    in.Require(isInOrder, field, "needs one offer for each type, in the type's order");
}

// Returns the address of the first match inside the vector, so the result holds only while the
// list is left unchanged.
template <class Offer, class Type> const Offer* Find(const std::vector<Offer>& offers, Type type) {
    const auto found = std::ranges::find(offers, type, &Offer::Type);
    return found == offers.end() ? nullptr : &*found;
}

} // namespace

const SpecialOffersList& SpecialOffersList::Load() {
    return engine::LoadSettings<SpecialOffersList>("monetization/offers/special");
}
const SpecialOfferDataObject* SpecialOffersList::GetOffer(SpecialOfferType type) const {
    return Find(SpecialOffers, type);
}
void SpecialOffersList::Check(const engine::JsonIn& in) const {
    RequireEveryTypeInOrder(in, SpecialOffers, "SpecialOffers");
}

const StarterOffersList& StarterOffersList::Load() {
    return engine::LoadSettings<StarterOffersList>("monetization/offers/starter");
}
const StarterOfferDataObject* StarterOffersList::GetOffer(StarterOfferType type) const {
    return Find(StarterOffers, type);
}
void StarterOffersList::Check(const engine::JsonIn& in) const {
    RequireEveryTypeInOrder(in, StarterOffers, "StarterOffers");
}

const SmartOffersList& SmartOffersList::Load() {
    return engine::LoadSettings<SmartOffersList>("monetization/offers/smart");
}
const SmartOfferDataObject& SmartOffersList::GetOffer(SmartOfferType type) const {
    const SmartOfferDataObject* offer = Find(SmartOffers, type);
    // Taking the front is valid because Check refuses an empty list.
    return offer ? *offer : SmartOffers.front();
}
void SmartOffersList::Check(const engine::JsonIn& in) const {
    in.Require(!SmartOffers.empty(), "SmartOffers", "must not be empty");
}

const InitialOffersList& InitialOffersList::Load() {
    return engine::LoadSettings<InitialOffersList>("monetization/offers/initial");
}
const InitialOfferDataObject* InitialOffersList::GetOffer(InitialOfferType type) const {
    return Find(InitialOffers, type);
}
void InitialOffersList::Check(const engine::JsonIn& in) const {
    RequireEveryTypeInOrder(in, InitialOffers, "InitialOffers");
}

const SubscriptionOffersList& SubscriptionOffersList::Load() {
    return engine::LoadSettings<SubscriptionOffersList>("monetization/offers/subscription");
}
void SubscriptionOffersList::Check(const engine::JsonIn& in) const {
    RequireEveryTypeInOrder(in, SubscriptionOffers, "SubscriptionOffers");
    // Runs over the entries even when the order check has failed. A value of 0 or below in Days is
    // refused.
    for (const SubscriptionOfferDataObject& offer : SubscriptionOffers)
        in.Require(offer.Days >= 1, "SubscriptionOffers", "a subscription lasts at least a day");
}

} // namespace sequora

/*
 * Records which offers were bought or shown. An offer type's number is its slot in the matching
 * array, which is why the array sizes are checked at compile time. Special offers are counted,
 * while starter and smart offers are only flagged.
 */
#include "monetization/purchases_data.h"

#include "engine/core/format.h"
#include "foundation/global_constants.h"

namespace sequora {

using engine::ToInt;

// A type list that outgrows its array stops the build here instead of being indexed past the end:
// 33 special offers would not fit in 32 slots.
static_assert(engine::EnumCount<SpecialOfferType> <= PurchasesData::SpecialOffersCount);
static_assert(engine::EnumCount<StarterOfferType> <= PurchasesData::StarterOffersCount);
static_assert(engine::EnumCount<SmartOfferType> <= PurchasesData::SmartOffersCount);
static_assert(engine::EnumCount<InitialOfferType> <= PurchasesData::InitialOffersCount);

std::string SmartOfferShowResult::Debug() const { return engine::Format("{0}: {1}", ShowedType, IsPurchased); }

bool PurchasesData::IsSpecialOfferBuyed(SpecialOfferType type) const { return SpecialOffers[ToInt(type)] > 0; }

void PurchasesData::OnBuySpecialOffer(SpecialOfferType type) { ++SpecialOffers[ToInt(type)]; }

void PurchasesData::OnBuyStarterOffer(StarterOfferType type) { StarterOffers[ToInt(type)] = 1; }

// This shares SmartOfferResult with OnCloseSmartOffer, so whichever of the two is called last
// decides the stored flag.
void PurchasesData::OnBuySmartOffer(SmartOfferType type) {
    SmartOfferResult = SmartOfferShowResult{type, true};
    SmartOffers[ToInt(type)] = 1;
}

// Repeats are kept. One entry goes in and at most one comes out: with a memory of 3, showing D
// after A, B, C leaves B, C, D.
void PurchasesData::OnShowStarterOffer(StarterOfferType type) {
    LastShowedStarterOffers.push_back(type);
    if (LastShowedStarterOffers.size() > GlobalConstants::LastStarterOfferMemory)
        LastShowedStarterOffers.erase(LastShowedStarterOffers.begin());
}

} // namespace sequora

/*
 * Gives every offer an empty list of watch times at the start, and reduces the lists of one family
 * to a single figure. The constructor and the public overloads only choose the family; two
 * templates do the work.
 */
#include "monetization/offer_watch_behaviour_data.h"

#include "engine/core/enum.h"

#include <numeric>

namespace sequora {
namespace {

template <class OfferType> void ListEveryOffer(OfferWatchBehaviourData::Watcher<OfferType>& watcher) {
    for (const OfferType type : engine::EnumValues<OfferType>) watcher.try_emplace(type);
}

template <class OfferType> float WatchFigure(const OfferWatchBehaviourData::Watcher<OfferType>& watcher) {
    float sumOfMeans = 0;
    float showings = 0;
    for (const auto& [type, times] : watcher) {
        // An offer that was never shown would divide by 0 below.
        if (times.empty()) continue;
        const auto count = static_cast<float>(times.size());
        sumOfMeans += std::accumulate(times.begin(), times.end(), 0.0f) / count;
        showings += count;
    }
    // With times {4, 6} for one offer and {10} for another, the means 5 and 10 add up to 15, and 3
    // showings make the figure 5.
    return showings > 0 ? sumOfMeans / showings : 0;
}

} // namespace

OfferWatchBehaviourData::OfferWatchBehaviourData() {
    ListEveryOffer(SpecialOfferWatcher);
    ListEveryOffer(StarterOfferWatcher);
    ListEveryOffer(SmartOfferWatcher);
    ListEveryOffer(InitialOfferWatcher);
}

float OfferWatchBehaviourData::GetAverageWatchPlaytime(SpecialOfferType) const {
    return WatchFigure(SpecialOfferWatcher);
}

float OfferWatchBehaviourData::GetAverageWatchPlaytime(StarterOfferType) const {
    return WatchFigure(StarterOfferWatcher);
}

float OfferWatchBehaviourData::GetAverageWatchPlaytime(SmartOfferType) const { return WatchFigure(SmartOfferWatcher); }

float OfferWatchBehaviourData::GetAverageWatchPlaytime(InitialOfferType) const {
    return WatchFigure(InitialOfferWatcher);
}

} // namespace sequora

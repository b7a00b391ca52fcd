#pragma once

#include "engine/core/fields.h"
#include "monetization/offer_types.h"

#include <map>
#include <vector>

namespace sequora {

/// How many seconds each offer's window stayed open, each time that it was shown.
struct OfferWatchBehaviourData {
    template <class OfferType> using Watcher = std::map<OfferType, std::vector<float>>;

    Watcher<SpecialOfferType> SpecialOfferWatcher;
    Watcher<StarterOfferType> StarterOfferWatcher;
    Watcher<SmartOfferType> SmartOfferWatcher;
    Watcher<InitialOfferType> InitialOfferWatcher;
    ENGINE_FIELDS(SpecialOfferWatcher, StarterOfferWatcher, SmartOfferWatcher, InitialOfferWatcher)

    /// With an empty list for every offer.
    OfferWatchBehaviourData();

    void AddSpecialOfferWatchData(SpecialOfferType type, float time) { SpecialOfferWatcher[type].push_back(time); }
    void AddStarterOfferWatchData(StarterOfferType type, float time) { StarterOfferWatcher[type].push_back(time); }
    void AddSmartOfferWatchData(SmartOfferType type, float time) { SmartOfferWatcher[type].push_back(time); }
    void AddInitialOfferWatchData(InitialOfferType type, float time) { InitialOfferWatcher[type].push_back(time); }

    /// The sum of each offer's mean time, over the showings of the whole family, so that an offer counts for less
    /// the more often it was shown; 0 with no showings. The argument only selects the family.
    float GetAverageWatchPlaytime(SpecialOfferType) const;
    float GetAverageWatchPlaytime(StarterOfferType) const;
    float GetAverageWatchPlaytime(SmartOfferType) const;
    float GetAverageWatchPlaytime(InitialOfferType) const;
};

} // namespace sequora

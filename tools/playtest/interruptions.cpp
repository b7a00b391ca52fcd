/*
 * Clears away windows that get between a script and the game, by tapping the control that
 * dismisses each until none is left. Both public functions go by the same table, so a new row
 * serves them both.
 */
#include "playtest/interruptions.h"

#include "playtest/failure.h"
#include "playtest/hands.h"
#include "playtest/session.h"

#include <algorithm>
#include <vector>

namespace playtest {
namespace {

struct Interruption {
    std::string_view Window;  ///< Shown while it is in the way.
    std::string_view Dismiss; ///< May become usable only after a while.
};

// A window with two ways out has a row for each, as SpecialOffer does, and whichever can be
// reached gets the tap.
const std::vector<Interruption> Interruptions = {
    {"AdCard", "AdClose"},
    {"LocalAdOverlay", "LocalAdClose"},
    {"StoreConfirmation", "StoreCancel"},
    {"BuyInformation", "BuyInformationClaim"},
    {"SkipAdsOffers", "SkipAdsClose"},
    {"SpecialOffer", "SpecialOfferClose"},
    {"SpecialOffer", "SpecialOfferNoThanks"},
    {"StarterOffer", "StarterOfferClose"},
    {"SmartOffer", "SmartOfferClose"},
    {"InitialOffer", "InitialOfferClose"},
    {"SubscriptionOffer", "SubscriptionOfferClose"},
    {"AdPause", "AdPauseContinue"},
    {"HintWindow", "HintGotIt"},
};

constexpr float LongestInterruption = 60;

bool IsUp(const Interruption& interruption) { return FindShown(interruption.Window) != nullptr; }

} // namespace

bool IsInterrupted() { return std::ranges::any_of(Interruptions, IsUp); }

bool CloseInterruptions(Session& session) {
    constexpr float Glance = 0.1f;
    for (float waited = 0;; waited += Glance) {
        const auto open = std::ranges::find_if(Interruptions, IsUp);
        // Nothing has been waited for on the first pass, so true means that something was up and
        // is now gone.
        if (open == Interruptions.end()) return waited > 0;
        // The limit is for the whole call, not for each window, and counts only the pauses below.
        if (waited > LongestInterruption) throw Failure("{} cannot be closed", open->Window);
        // Several may be stacked, and only the top one can be reached.
        for (const Interruption& interruption : Interruptions)
            if (IsUp(interruption)) TryToTap(session, interruption.Dismiss);
        session.Wait(Glance);
    }
}

} // namespace playtest

#pragma once

#include "player/interaction/interaction_types.h"
#include "ui/tutorial/tutorial_actions_types.h"
#include "ui/tutorial/tutorial_states.h"
#include "zones/zone_types.h"

#include <vector>

namespace sequora {

/// One step of the tutorial.
struct TutorialStateSetting {
    TutorialStates State{};
    TutorialActionsTypes WaitingAction{};
    /// The step allows only one decision about the NPC.
    bool HasTargetInspectionState = false;
    ZoneTypes TargetInspectionState{};
    /// All that the interaction button may offer.
    std::vector<sequora::InteractionTypes> InteractionTypes;

    bool IsInspection() const { return WaitingAction == TutorialActionsTypes::FinishInspection; }
};

} // namespace sequora

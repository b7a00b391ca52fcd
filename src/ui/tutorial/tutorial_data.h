#pragma once

#include "engine/core/fields.h"
#include "ui/tutorial/tutorial_states.h"

namespace sequora {

/// How far the player has come in the tutorial. Only the tutorial writes it.
struct TutorialData {
    /// The step to resume at.
    TutorialStates CurrentState = TutorialStates::ControlRotation;
    bool IsCompleted = false;
    ENGINE_FIELDS(CurrentState, IsCompleted)
};

} // namespace sequora

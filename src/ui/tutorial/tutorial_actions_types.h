#pragma once

namespace sequora {

/// What the player has to do to complete a step of the tutorial.
enum class TutorialActionsTypes {
    Rotate,
    Move,
    Trigger,
    Collect,
    PressNextButton,
    StartCheck,
    FindSymptom,
    PressSolve,
    FinishInspection,
    EnterSleep,
    PressSleep,
    PressWake,
    CallFromSequora,
    EnableUV,
    EnterShop,
    Upgrade,
    ExitShop,
    WaitCooldown,
    FinishOkButton,
    Sit,
};

} // namespace sequora

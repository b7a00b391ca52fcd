#pragma once

#include "foundation/singleton_behaviour.h"
#include "ui/pointers/pointer_types.h"
#include "ui/tutorial/tutorial_state_setting.h"

#include <string>

namespace sequora {

/// Leads a new player through the first two days, one awaited action at a time.
class Tutorial final : public SingletonBehaviour<Tutorial> {
public:
    /// As the scene starts with an unfinished tutorial, with the step at which it resumes.
    static inline engine::Event<const TutorialStateSetting&> OnStartTutorial;
    /// Each time that a step is shown.
    static inline engine::Event<const TutorialStateSetting&> OnUpdateTutorialState;
    /// With the pointer's target, its offset on the screen and its tip.
    static inline engine::Event<PointerTypes, engine::Object&, engine::Vec2, const std::string&> OnSetPointer;
    static inline engine::Event<PointerTypes> OnClearPointer;
    /// With the step whose action was just accepted.
    static inline engine::Event<TutorialStates> OnFinishTutorialStep;
    static inline engine::Event<> OnFinishTutorial;

    /// The scene has a tutorial, and it is active.
    static bool IsUnderWay() { return Instance() && Instance()->IsActive(); }
    /// From the load of an unfinished tutorial until its last step is done.
    bool IsActive() const { return _isActive; }
    const TutorialStateSetting& State() const { return _state; }

private:
    TutorialStateSetting _state;
    bool _isActive = false;
};

} // namespace sequora

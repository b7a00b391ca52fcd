/*
 * Loads the tutorial's step records from the settings and checks the rules that the tutorial
 * relies on when it uses a step's number as its place in the list.
 */
#include "ui/tutorial/tutorial_settings.h"

#include "engine/core/enum.h"
#include "engine/storage/settings.h"

namespace sequora {

const TutorialSettings& TutorialSettings::Load() { return engine::LoadSettings<TutorialSettings>("ui/tutorial"); }

void TutorialSettings::Check(const engine::JsonIn& in) const {
    in.Require(Steps.size() == engine::EnumValues<TutorialStates>.size(), "Steps",
               "must hold one record for each step");
    for (std::size_t index = 0; index < Steps.size(); ++index) {
        const TutorialStateSetting& step = Steps[index];
        // The record at index 3 must carry the state whose value is 3, so a swapped or repeated
        // step is refused even when the count is right.
        in.Require(engine::ToInt(step.State) == static_cast<int>(index), "Steps", "must list the steps in their order");
        in.Require(step.AutoCompleteCooldown >= 0 && step.DelayBeforeNextLesson >= 0, "Steps",
                   "must not wait a negative time");
        // Symptom and call-back steps may leave the name empty, since their target is found as
        // they are shown.
        in.Require(!step.HasPointer || !step.Pointer.empty() || step.IsFindSymptomState() ||
                       step.WaitingAction == TutorialActionsTypes::CallFromSequora,
                   "Steps", "must name the target of a pointer");
        in.Require(!step.IsInspection() || std::ranges::count(step.InteractionTypes, InteractionTypes::Inspection) > 0,
                   "Steps", "must let a decision step open the decision panel again");
    }
}

} // namespace sequora

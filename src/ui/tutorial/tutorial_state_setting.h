#pragma once

#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "npc/health/symptom_types.h"
#include "player/interaction/interaction_types.h"
#include "ui/pointers/pointer_types.h"
#include "ui/tutorial/tutorial_actions_types.h"
#include "ui/tutorial/tutorial_states.h"
#include "zones/zone_types.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace sequora {

/// How a step is shown besides its lesson: only a finger step darkens the screen around a hole.
enum class ShowStateType {
    InfoPanel,
    Finger,
    None,
};

/// Where the hole of the darkened screen is. Points are names of the controls that the hole frames.
struct TouchWindowSettings {
    std::string TutorialWindowPoint;
    /// From the control's middle, in canvas units.
    engine::Vec2 Offset{0};
    int TutorialWindowWidth = 300;
    float WindowAlpha = 0.8f;
    ENGINE_FIELDS(TutorialWindowPoint, Offset, TutorialWindowWidth, WindowAlpha)
};

/// The finger taps at the hole, or travels to and fro between two points given from the hole's middle.
struct FingerSettings {
    bool IsFingerMoving = false;
    engine::Vec2 TutorialFingerStartMovingPoint{0};
    engine::Vec2 TutorialFingerFinishMovingPoint{0};
    ENGINE_FIELDS(IsFingerMoving, TutorialFingerStartMovingPoint, TutorialFingerFinishMovingPoint)
};

/// Where the finger's words stand, from the hole's middle.
struct TextSettings {
    engine::Vec2 TutorialTextPoint{0, 220};
    ENGINE_FIELDS(TutorialTextPoint)
};

/// One step of the tutorial, as settings/ui/tutorial.json authors it. Scene objects are named: the level's anchors
/// for pointers, the tutorial's own volumes for the collider switches.
struct TutorialStateSetting {
    TutorialStates State{};
    ShowStateType ShowType = ShowStateType::InfoPanel;
    TutorialActionsTypes WaitingAction{};
    /// The step allows only one decision about the NPC.
    bool HasTargetInspectionState = false;
    ZoneTypes TargetInspectionState{};
    bool HasPointer = false;
    PointerTypes PointerType = PointerTypes::Default;
    /// An anchor of the level; a symptom step and a call-back step find their own target as they are shown.
    std::string Pointer;
    engine::Vec2 PointerOffset{0};
    /// What a symptom step waits for.
    SymptomTypes Symptom{};
    /// Completing the step hands the task panel the next lesson and nothing else.
    bool NextLessonByTrigger = false;
    /// Seconds before the next step is shown; 0.1 more is always added.
    float DelayBeforeNextLesson = 0;
    std::string EnabledColliderOnFinish;
    std::string DisabledColliderOnFinish;
    /// All that the interaction button may offer.
    std::vector<sequora::InteractionTypes> InteractionTypes;
    bool IsSkipped = false;
    bool IsAutoCompleteWithCooldown = false;
    float AutoCompleteCooldown = 0;
    TouchWindowSettings Touch;
    FingerSettings Finger;
    TextSettings Text;
    ENGINE_FIELDS(State, ShowType, WaitingAction, HasTargetInspectionState, TargetInspectionState, HasPointer,
                  PointerType, Pointer, PointerOffset, Symptom, NextLessonByTrigger, DelayBeforeNextLesson,
                  EnabledColliderOnFinish, DisabledColliderOnFinish, InteractionTypes, IsSkipped,
                  IsAutoCompleteWithCooldown, AutoCompleteCooldown, Touch, Finger, Text)

    // Found as the scene is built, or as the step is shown.
    engine::Handle<engine::Object> PointerTarget;
    engine::Handle<engine::Collider> EnabledCollider;
    engine::Handle<engine::Collider> DisabledCollider;

    bool IsInspection() const { return WaitingAction == TutorialActionsTypes::FinishInspection; }
    bool IsFindSymptomState() const { return WaitingAction == TutorialActionsTypes::FindSymptom; }
    bool IsInspectionAndHasTarget() const { return IsInspection() && HasTargetInspectionState; }
};

} // namespace sequora

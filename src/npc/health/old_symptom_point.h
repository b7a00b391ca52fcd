#pragma once

#include "player/interaction/interactable.h"

namespace sequora {

/// A mark where a symptom was found the day before, so that the player knows where to look again. It shows from
/// near by, and goes for good once it has been looked at.
class OldSymptomPoint final : public Interactable {
public:
    OldSymptomPoint() : Interactable(InteractableTypes::OldSymptomPoint) {}
    /// `object` stands on the skin, facing into it.
    static OldSymptomPoint& Build(engine::Object& object);

    void StartLooking() override { Disable(); }
    void Disable() override;
    bool IsShown() const;

private:
    void Start() override;
    engine::Routine FollowCamera();

    engine::Handle<engine::Object> _visibleObject;
    engine::RoutineHandle _rotationRoutine;
    /// Squared metres from the camera beyond which it hides.
    float _distanceToDisable = 60;
    bool _isGone = false;
};

} // namespace sequora

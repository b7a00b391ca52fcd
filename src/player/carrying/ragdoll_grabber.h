#pragma once

#include "engine/physics/joint.h"
#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;
class Vision;
struct CarryingSettings;

/// Carries a dead NPC's body: the part that the player looks at hangs from a spring before the eye, and the NPC's
/// own object follows along, until the button lets the body fall again. Everything else that changes while a body
/// is carried listens to the two events.
class RagdollGrabber final : public engine::Behaviour {
public:
    static inline engine::Event<NPC&> OnSuccessfulGrabRagdoll;
    /// Raised once per carry: when the hold has faded, or at once if the body leaves the world meanwhile.
    static inline engine::Event<NPC&> OnSuccessfulUngrabRagdoll;

    /// `carryPoint` hangs before the eye; its spring is the hold.
    static RagdollGrabber& Build(engine::Object& object, Vision& vision, engine::SpringJoint& carryPoint,
                                 const CarryingSettings& settings);

    /// Takes the dead body that the vision hits, if it has a rigid body there. Ignored while one is let go.
    void TryToGrab();
    /// Lets the carried body fall over the release time. Ignored when nothing is carried, or while it is let go.
    void TryToUngrab();

    engine::Handle<NPC> GrabbedNPC() const { return _grabbedNPC; }
    bool IsCarrying() const { return static_cast<bool>(_grabbedNPC); }
    bool IsReleasing() const { return _ungrabProccessActive; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Routine GrabRoutine();
    engine::Routine SmoothRelease(float fadeTime);
    void FinishRelease();
    /// Whether the carried NPC is still the one that was taken, with its body.
    bool IsBodyThere() const;
    /// The body was removed or pooled while carried: the hold ends at once and the world is told.
    void DropLostBody();

    const CarryingSettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<Vision> _vision;
    engine::Handle<engine::SpringJoint> _grabPointJoint;
    engine::Handle<NPC> _grabbedNPC;
    /// The ragdoll's root: it leaves the body's object while carried, and must go back with the body.
    engine::Handle<engine::Object> _ragdollRoot;
    engine::Handle<engine::Object> _rootParent;
    engine::RoutineHandle _grabRoutine;
    engine::RoutineHandle _releaseRoutine;
    engine::JointSpring _hold;
    /// How long the carried body has been held back out of reach.
    float _heldBackTime = 0;
    bool _ungrabProccessActive = false;
};

} // namespace sequora

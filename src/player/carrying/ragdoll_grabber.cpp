#include "player/carrying/ragdoll_grabber.h"

#include "engine/core/time.h"
#include "foundation/global_constants.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "player/carrying/carrying_settings.h"
#include "player/interaction/interaction_handler.h"
#include "player/vision/vision.h"
#include "ui/pause/pause_ui.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace engine;

namespace sequora {

void RagdollGrabber::OnEnable() {
    Listen(InteractionHandler::OnTryToGrab, &RagdollGrabber::TryToGrab);
    Listen(InteractionHandler::OnTryToUngrab, &RagdollGrabber::TryToUngrab);
    // A player who is stuck with a body in their arms is freed without it.
    Listen(PauseUI::OnPlayerStuck, &RagdollGrabber::TryToUngrab);
}

void RagdollGrabber::OnDisable() {
    // Without its hooks the carry cannot go on: the body falls where it is.
    if (!_grabbedNPC) return;
    _grabRoutine.Stop();
    _releaseRoutine.Stop();
    if (IsBodyThere())
        FinishRelease();
    else
        DropLostBody();
}

void RagdollGrabber::Update() {
    if (!_grabbedNPC) return;
    if (!IsBodyThere()) {
        DropLostBody();
        return;
    }
    // A body that caught on a wall or a door post while the player walked on is not carried along from afar, with
    // the button still offering to drop it: it slips from the hands and falls where it hangs.
    const RigidBody* held = _grabPointJoint->ConnectedBody();
    const bool isHeldBack =
        !_ungrabProccessActive && held &&
        glm::distance(held->Owner().Position(), _grabPointJoint->Owner().Position()) > _settings->SlipDistance;
    _heldBackTime = isHeldBack ? _heldBackTime + Time::Delta() : 0;
    if (_heldBackTime > _settings->SlipTime) TryToUngrab();
}

// Grab

void RagdollGrabber::TryToGrab() {
    if (_ungrabProccessActive || _grabbedNPC) return;
    const Handle<Object> part = _vision->GetNPCCapsuleObject();
    const Handle<NPC> npc = _vision->NPC();
    if (!part || !npc || !npc->IsDead()) return;
    RigidBody* body = part->Get<RigidBody>();
    if (!body) return;

    NPCMeshHandler& mesh = npc->MeshHandler();
    // A body that died standing (put down in the chamber) goes limp as it is lifted.
    if (!mesh.IsRagdollEnabled()) mesh.EnableRagdoll();
    _grabPointJoint->SetConnectedBody(body);
    _grabbedNPC = npc;
    _ragdollRoot = mesh.Root();
    _rootParent = mesh.Root().Parent();
    mesh.OnGrab(_settings->GrabbedBodyDrag);
    _heldBackTime = 0;
    _grabRoutine = StartRoutine(GrabRoutine());
    OnSuccessfulGrabRagdoll.Raise(*npc);
}

Routine RagdollGrabber::GrabRoutine() {
    // The NPC's own object stays under the body, so that whatever asks where the NPC is finds it there.
    while (true) {
        if (_grabbedNPC.IsSameLife()) {
            const Vec3 point = _grabPointJoint->Owner().Position();
            _grabbedNPC->Owner().SetPosition({point.x, 0, point.z});
        }
        co_await Seconds(GlobalConstants::AnimationDuration05);
    }
}

// Release

void RagdollGrabber::TryToUngrab() {
    if (_ungrabProccessActive || !_grabbedNPC) return;
    _ungrabProccessActive = true;
    _grabRoutine.Stop();
    _releaseRoutine = StartRoutine(SmoothRelease(_settings->ReleaseTime));
}

Routine RagdollGrabber::SmoothRelease(float fadeTime) {
    _hold = _grabPointJoint->Spring();
    for (float t = 0; t < fadeTime; t += Time::Delta()) {
        const float factor = std::clamp(1 - t / fadeTime, 0.0f, 1.0f);
        _grabPointJoint->SetSpring({factor * _hold.Spring, factor * _hold.Damper});
        co_await NextFrame();
    }
    FinishRelease();
}

void RagdollGrabber::FinishRelease() {
    _grabPointJoint->SetConnectedBody(nullptr);
    if (_ungrabProccessActive) _grabPointJoint->SetSpring(_hold);
    _ungrabProccessActive = false;
    NPC& npc = *_grabbedNPC;
    _grabbedNPC = nullptr;
    OnSuccessfulUngrabRagdoll.Raise(npc);
    _ragdollRoot->SetParent(*_rootParent);
    npc.MeshHandler().SetDragToRagdoll(1 / _settings->GrabbedBodyDrag);
    _ragdollRoot = nullptr;
    _rootParent = nullptr;
}

// A body that leaves the world

bool RagdollGrabber::IsBodyThere() const { return _grabbedNPC.IsSameLife() && _ragdollRoot && _rootParent; }

void RagdollGrabber::DropLostBody() {
    _grabRoutine.Stop();
    _releaseRoutine.Stop();
    _grabPointJoint->SetConnectedBody(nullptr);
    if (_ungrabProccessActive) _grabPointJoint->SetSpring(_hold);
    _ungrabProccessActive = false;
    // The skeleton was taken out of the body: it goes back to be destroyed with it, or goes alone.
    if (_ragdollRoot) {
        if (_rootParent)
            _ragdollRoot->SetParent(*_rootParent);
        else
            _ragdollRoot->Destroy();
    }
    _ragdollRoot = nullptr;
    _rootParent = nullptr;
    const Handle<NPC> npc = _grabbedNPC;
    _grabbedNPC = nullptr;
    if (npc) OnSuccessfulUngrabRagdoll.Raise(*npc);
}

} // namespace sequora

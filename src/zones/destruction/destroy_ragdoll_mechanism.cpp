/*
 * Carries the part of a run that the machines share. Activate copies the corpse handles, brings
 * the bodies to the work spot and switches the contact trigger, loop, effects and animator over to
 * work; Prepare switches them back. In between, the derived machine drives its own sequence, hands
 * the corpses over with ClearNPC and clears _isActiveProccess. SetUp has to come before either,
 * since both use the contact trigger without checking it. The sound setting and the pause events
 * decide what is heard.
 */
#include "zones/destruction/destroy_ragdoll_mechanism.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "npc/npc_scanner_capsule.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {
namespace {

bool IsSoundOn() { return SaveSystem::Settings().Sound; }

/// What an effect of a run needs to die away.
constexpr float OneShotFxLife = 5;
/// How far one corpse lies above the one under it.
constexpr float CorpseThickness = 0.28f;

} // namespace

void DestroyRagdollMechanism::SetUp(std::string_view controller, Vec3 size, Vec3 center, AudioClip idleClip,
                                    AudioClip activeClip, AudioClip touchClip) {
    Object& object = Owner();
    // On the mechanism's own object, which alone hears its contacts.
    _triggerCollider = object.Add<BoxCollider>(size, center);
    _triggerCollider->SetTrigger(true);
    _triggerCollider->SetEnabled(false);
    _animator = object.Add<Animator>(controller);
    _loopedIdleClip = std::move(idleClip);
    _loopedActiveClip = std::move(activeClip);
    // The touch clip lands in _activeClip, which PlayActiveSound plays once; the working loop is
    // the separate _loopedActiveClip.
    _activeClip = std::move(touchClip);
    _loopedSource = object.Add<AudioSource>(AudioSetup{.IsLooping = true, .Range = AudioRange{2, 22}});
    _playedSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 28}});
}

void DestroyRagdollMechanism::OnEnable() {
    Listen(PauseUI::OnEnterPauseUI, &DestroyRagdollMechanism::OnEnterPause);
    Listen(PauseUI::OnExitPauseUI, &DestroyRagdollMechanism::OnExitPause);
    StartRoutine(VLQLibrary::DelayedCall([this] { UpdateSound(); }, GlobalConstants::AnimationDuration10));
}

void DestroyRagdollMechanism::PlayLoop(const AudioClip& clip) {
    if (!_loopedSource) return;
    _loopedSource->SetClip(clip);
    _loopedSource->Play();
    // With sound off the loop still plays, only muted, so that UpdateSound can later bring it in
    // by unmuting it.
    _loopedSource->SetMuted(!IsSoundOn());
}

void DestroyRagdollMechanism::SetActiveFlag(bool isActive) {
    if (_animator) _animator->SetBool(_animatorActiveFlag, isActive);
}

void DestroyRagdollMechanism::PlayIdleState() {
    if (_animator) _animator->Play(_animatorIdleState);
}

void DestroyRagdollMechanism::Activate(const std::vector<Handle<NPC>>& npcs) {
    _isActiveProccess = true;
    _npc = npcs;
    int layer = 0;
    // LiveCorpses reads _npc, so the copy above must come first. Layers count live corpses only,
    // so a released one leaves no gap in the pile.
    for (NPC* npc : LiveCorpses()) Gather(*npc, layer++);
    // Touches on the way in are not the machine's: it takes the corpses once they lie in it.
    _isGathering = true;
    StartRoutine(VLQLibrary::DelayedCall([this] { _isGathering = false; }, GatherTime));
    _triggerCollider->SetEnabled(true);
    PlayLoop(_loopedActiveClip);
    if (_idleFx) _idleFx->Stop();
    if (_activeFx) _activeFx->Play();
    PlayIdleState();
    SetActiveFlag(true);
}

// Leaves _isActiveProccess as it is: each machine clears it at the end of its own run.
void DestroyRagdollMechanism::Prepare() {
    _hasNPC = false;
    _triggerCollider->SetEnabled(false);
    // Drops the handles without raising OnDestroyNPC, so a run that still holds corpses has to
    // call ClearNPC first.
    _npc.clear();
    PlayLoop(_loopedIdleClip);
    if (_idleFx) _idleFx->Play();
    if (_activeFx) _activeFx->Stop();
    PlayIdleState();
    SetActiveFlag(false);
}

void DestroyRagdollMechanism::UpdateNPCList(const std::vector<Handle<NPC>>& npcs) {
    if (_npc.size() >= npcs.size()) return;
    _npc = npcs;
}

void DestroyRagdollMechanism::OnTriggerEnter(Collider& other) {
    // A contact outside a run would start the sequence on corpses that the pit has not paid for.
    if (!_isActiveProccess || _isGathering || _hasNPC || !other.Owner().Get<NPCScannerCapsule>()) return;
    OnTouchNPC();
}

void DestroyRagdollMechanism::OnTouchNPC() { SetActiveFlag(true); }

void DestroyRagdollMechanism::PlayActiveSound() {
    if (_playedSource && IsSoundOn()) _playedSource->PlayOneShot(_activeClip);
}

void DestroyRagdollMechanism::ClearNPC() {
    // Listeners get a reference to _npc itself, so it is emptied only after Raise returns.
    OnDestroyNPC.Raise(_npc);
    _npc.clear();
}

void DestroyRagdollMechanism::OnEnterPause() {
    if (_loopedSource) _loopedSource->Pause();
    if (_playedSource) _playedSource->Pause();
}

void DestroyRagdollMechanism::OnExitPause() { UpdateSound(); }

void DestroyRagdollMechanism::UpdateSound() {
    // With sound off, a loop that the pause stopped stays paused.
    if (!IsSoundOn()) return;
    if (_loopedSource) {
        _loopedSource->SetMuted(false);
        _loopedSource->Resume();
    }
    if (_playedSource) _playedSource->Resume();
}

ParticleSystem& DestroyRagdollMechanism::SpawnOneShotFx(const ParticleLook& look, Object& parent, Vec3 localPosition) {
    ParticleLook once = look;
    once.PlaysOnEnable = false;
    Object& object = parent.AddChild("DestroyFx", localPosition);
    ParticleSystem& fx = object.Add<ParticleSystem>(once);
    fx.Play();
    // A handle, because the effect may be gone before the call comes due: the acid tank's appear
    // 0.3 s into a 5 s descent and are destroyed at its end, while this call would come at 5.3 s.
    const Handle<Object> made(object);
    StartRoutine(VLQLibrary::DelayedCall(
        [made] {
            if (made) made->Destroy();
        },
        OneShotFxLife));
    return fx;
}

void DestroyRagdollMechanism::Gather(NPC& npc, int layer) {
    NPCMeshHandler& body = npc.MeshHandler();
    // Frozen first, so that moving the root carries the whole body.
    body.DisableRagdoll();
    Object& root = body.Root();
    // Turned about the machine's up so that the line from the hips to the neck runs along its Z, the nearer way.
    const Vec3 length = glm::inverse(Owner().Rotation()) * (body.Neck().Position() - root.Position());
    const float yaw = glm::degrees(std::atan2(length.x, length.z));
    // Rounds to the nearer of the two directions along Z, so the turn is never more than 90
    // degrees: a yaw of 30 gives -30 and ends at 0, a yaw of 150 gives 30 and ends at 180.
    const float turn = 180 * std::round(yaw / 180) - yaw;
    const Quat fromRotation = root.Rotation();
    // Multiplied from the left, the turn goes about the machine's up in world space and keeps the
    // tilt the body has.
    const Quat toRotation = AngleAxis(turn, Owner().Up()) * fromRotation;
    const Vec3 from = root.Position();
    // The third corpse, layer 2, goes 0.56 above the work spot.
    const Vec3 to = Owner().TransformPoint(_workSpot + Vec3(0, CorpseThickness * static_cast<float>(layer), 0));
    // An earlier tween on the root would pull against this one.
    tween::Kill(root);
    tween::Value(root, 0.0f, 1.0f, GatherTime, [&root, from, to, fromRotation, toRotation](float t) {
        root.SetPosition(Lerp(from, to, t));
        root.SetRotation(Slerp(fromRotation, toRotation, Clamp01(t)));
    }).SetEase(Ease::InOutSine);
}

// The pointers are for use at once. A delayed step has to ask again, as a corpse may be released
// in between.
std::vector<NPC*> DestroyRagdollMechanism::LiveCorpses() const {
    std::vector<NPC*> corpses;
    for (const Handle<NPC>& npc : _npc)
        if (npc.IsSameLife()) corpses.push_back(npc.Get());
    return corpses;
}

} // namespace sequora

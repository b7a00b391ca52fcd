/*
 * Gives each machine its own sequence on top of the shared Activate. The vises follow the events
 * of their animation clip; the other three follow delayed calls that start in OnTouchNPC. That
 * method is reached by a contact or by a timer, whichever comes first, and _isNpcCatched turns the
 * second away. Every sequence hands the corpses over with ClearNPC and clears _isActiveProccess,
 * which the pit polls each frame before it shuts the gates.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "zones/destruction/destroy_ragdoll_mechanism.h"

using namespace engine;

namespace sequora {
namespace {

bool IsBloodMode() { return SaveSystem::Data().IsBloodMode; }

/// Down by `height` over `seconds`, the ragdoll's root first, which carries the rest once it is frozen.
void Lower(NPC& npc, float height, float seconds) {
    // The goal is reckoned from where the root is now, so Gather must have brought it to the work
    // spot before.
    Object& root = npc.MeshHandler().Root();
    tween::Move(root, root.Position() - Vec3(0, height, 0), seconds);
}

} // namespace

// The vises

void Vises::OnEnable() {
    // The override hides the base's version, which listens for the pause, so it has to be called
    // here.
    DestroyRagdollMechanism::OnEnable();
    if (_animator) Listen(_animator->OnClipEvent, &Vises::OnClipEvent);
}

void Vises::Activate(const std::vector<Handle<NPC>>& npcs) {
    DestroyRagdollMechanism::Activate(npcs);
    PlayActiveSound();
}

// The names must match those in the clip exactly; any other is ignored.
void Vises::OnClipEvent(std::string_view name) {
    if (name == "OnTimeToDisableRagdoll")
        OnTimeToDisableRagdoll();
    else if (name == "OnTimeToSpawnFX")
        OnTimeToSpawnFX();
    else if (name == "OnTimeToClearNPC")
        OnTimeToClearNPC();
    else if (name == "OnFinishViseProccess")
        OnFinishViseProccess();
}

void Vises::OnTimeToDisableRagdoll() {
    for (NPC* npc : LiveCorpses()) npc->MeshHandler().DisableRagdoll();
}

// One burst for the run, however many corpses there are; the shredder makes one for each.
void Vises::OnTimeToSpawnFX() { SpawnOneShotFx(IsBloodMode() ? _viseFxBloody : _viseFxDefault, *_fxPoint); }

void Vises::OnTimeToClearNPC() {
    SetActiveFlag(false);
    ClearNPC();
}

// Comes after the corpses are gone, so the gates stay open until the clip is done. The pit waits
// for as long as this event does not come.
void Vises::OnFinishViseProccess() { _isActiveProccess = false; }

// The shredder

void Shredder::Activate(const std::vector<Handle<NPC>>& npcs) {
    DestroyRagdollMechanism::Activate(npcs);
    // Starts the sequence even if no body part ever enters the contact trigger.
    StartRoutine(VLQLibrary::DelayedCall([this] { OnTouchNPC(); }, GlobalConstants::AnimationDuration10));
}

void Shredder::OnTouchNPC() {
    if (_isNpcCatched) return;
    _isNpcCatched = true;
    PlayActiveSound();
    for (NPC* npc : LiveCorpses()) {
        npc->MeshHandler().DisableRagdoll();
        // From the work spot at 1.45, a descent of 1.6 takes the first corpse's hips to 0.15 below
        // the machine's origin.
        Lower(*npc, _moveDownHeight, _moveDownDuration);
    }
    StartRoutine(VLQLibrary::DelayedCall([this] { OnTimeToSpawnFX(); }, _showFxDelay));
    // Timed to the descent, so the corpses are handed over as they reach its end.
    StartRoutine(VLQLibrary::DelayedCall([this] { Finish(); }, _moveDownDuration));
}

void Shredder::OnTimeToSpawnFX() {
    for (NPC* npc : LiveCorpses()) {
        ParticleSystem& fx = SpawnOneShotFx(IsBloodMode() ? _fxBloody : _fxDefault, *_pointToSpawnFx);
        const Vec3 at = fx.Owner().Position();
        // Height and X stay those of the effect point; only Z follows the corpse, along the line
        // it lies on.
        fx.Owner().SetPosition({at.x, at.y, npc->MeshHandler().Root().Position().z});
    }
}

void Shredder::Finish() {
    SetActiveFlag(false);
    ClearNPC();
    _isActiveProccess = false;
    // Left set, it would make the next run's OnTouchNPC return at once, and that run would never
    // finish.
    _isNpcCatched = false;
    Prepare();
}

// The acid tank

void AcidTank::Activate(const std::vector<Handle<NPC>>& npcs) {
    DestroyRagdollMechanism::Activate(npcs);
    // Lets the corpses through to sink; Finish puts the surface back for the next ones.
    _surface->SetEnabled(false);
    // The bath takes a breath before it boils.
    SetActiveFlag(false);
    PlayIdleState();
    // The base has already raised the flag, so it is taken back above and raised again after 3 s,
    // ahead of Finish, which needs at least the 5 s of the descent.
    StartRoutine(VLQLibrary::DelayedCall([this] { SetActiveFlag(true); }, _enableAnimatorDelay));
    StartRoutine(VLQLibrary::DelayedCall([this] { OnTouchNPC(); }, GlobalConstants::AnimationDuration10));
}

// Does not call the base, which would raise the animator's flag before that delay is over.
void AcidTank::OnTouchNPC() {
    if (_isNpcCatched) return;
    _isNpcCatched = true;
    PlayActiveSound();
    // Goes through the handles rather than LiveCorpses, because the delayed calls below keep them
    // and must ask again whether the corpse is still the same one.
    for (const Handle<NPC>& corpse : _npc) {
        if (!corpse.IsSameLife()) continue;
        corpse->MeshHandler().SetDragToRagdoll(50);
        Lower(*corpse, _moveDownHeight, _moveDownDuration);
        StartRoutine(VLQLibrary::DelayedCall(
            [corpse] {
                if (!corpse.IsSameLife()) return;
                corpse->MeshHandler().SetDragToRagdoll(0.02f);
                corpse->MeshHandler().DisableRagdoll();
            },
            _disableRagdollDelay));
        StartRoutine(VLQLibrary::DelayedCall(
            [this, corpse] {
                if (corpse.IsSameLife()) SpawnFx(*corpse);
            },
            _showFxDelay));
    }
    StartRoutine(VLQLibrary::DelayedCall([this] { Finish(); }, _moveDownDuration));
}

// Every corpse's fumes are kept, not only the last one's, so that none outlives the run.
void AcidTank::SpawnFx(NPC& npc) {
    NPCMeshHandler& body = npc.MeshHandler();
    // Hung on the bones, the fumes sink with the body; two corpses make six entries in _fxs.
    for (Object* bone : {&body.Neck(), &body.Back(), &body.Root()})
        _fxs.emplace_back(SpawnOneShotFx(_fxTemplate, *bone));
}

void AcidTank::Finish() {
    for (const Handle<ParticleSystem>& fx : _fxs)
        if (fx) fx->Owner().Destroy();
    _fxs.clear();
    // Has to come before Prepare, which would empty the list without telling the listeners.
    ClearNPC();
    Prepare();
    _surface->SetEnabled(true);
    _isActiveProccess = false;
    _isNpcCatched = false;
}

// The furnace

void Furnace::Activate(const std::vector<Handle<NPC>>& npcs) {
    DestroyRagdollMechanism::Activate(npcs);
    SetActiveFlag(false);
    PlayIdleState();
    StartRoutine(VLQLibrary::DelayedCall([this] { SetActiveFlag(true); }, _enableAnimatorDelay));
    StartRoutine(VLQLibrary::DelayedCall([this] { OnTouchNPC(); }, GlobalConstants::AnimationDuration10));
}

void Furnace::OnTouchNPC() {
    if (_isNpcCatched) return;
    _isNpcCatched = true;
    PlayActiveSound();
    for (NPC* npc : LiveCorpses()) npc->MeshHandler().SetDragToRagdoll(10);
    // The corpses are not lowered here, so the length of the fire alone sets the end of the run.
    StartRoutine(VLQLibrary::DelayedCall([this] { Finish(); }, _fireDuration));
}

// Does not call Prepare: the working loop plays on until the pit calls it behind shut gates. The
// contact trigger stays on as well, but OnTriggerEnter ignores touches once _isActiveProccess is
// cleared.
void Furnace::Finish() {
    ClearNPC();
    _isActiveProccess = false;
    _isNpcCatched = false;
    if (_idleFx) _idleFx->Play();
    if (_activeFx) _activeFx->Stop();
    StartRoutine(VLQLibrary::DelayedCall([this] { SetActiveFlag(false); }, _disableAnimatorDelay));
}

} // namespace sequora

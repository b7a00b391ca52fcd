/*
 * Keeps track of the body lying on the table and runs the lid's cycle over it. The trigger
 * callbacks count scanner capsules, in total and per body, and remember one corpse in _touchedNPC,
 * while the grab events keep _grabbedNPC. Letting go of a ragdoll schedules a delayed check that
 * reads all of this and either shows the warning or starts DestroyProccess. While that routine
 * runs, the trigger callbacks ignore what they are told, so it resets the counts itself at the
 * end.
 */
#include "zones/lab/laboratory_bed_ragdoll_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "npc/identity/npc_info.h"
#include "npc/npc.h"
#include "npc/npc_info_save_data.h"
#include "npc/npc_scanner_capsule.h"
#include "player/carrying/ragdoll_grabber.h"
#include "zones/corpse_trigger.h"

using namespace engine;

namespace sequora {

void LaboratoryBedRagdollZone::Start() { _notZombieWarningText->SetText(Localize("LabUI_WrongNPC")); }

void LaboratoryBedRagdollZone::OnEnable() {
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &LaboratoryBedRagdollZone::OnGrabRagdoll);
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &LaboratoryBedRagdollZone::OnUngrabRagdoll);
}

bool LaboratoryBedRagdollZone::IsWarningShown() const { return _notZombieWarningContainer->IsActive(); }

float LaboratoryBedRagdollZone::LidAngle() const { return _door->LocalEuler().z; }

void LaboratoryBedRagdollZone::OnTriggerEnter(Collider& other) {
    // A body that arrives while the lid is shut waits for the next run.
    if (_isDestroyProccessActive) return;
    const NPCScannerCapsule* capsule = other.Owner().Get<NPCScannerCapsule>();
    if (!capsule) return;
    ++_touchedCapsulesAmount;
    const Handle<NPC> owner = capsule->NPC();
    // A capsule whose NPC is gone still adds to the total but gets no entry of its own;
    // OnTriggerExit mirrors this by lowering the total before it looks at the owner.
    if (owner) ++_capsulesOf[owner.Get()];
    if (corpse_trigger::BringsNewCorpse(other, owner, _touchedNPC == owner, _grabbedNPC)) _touchedNPC = owner;
}

void LaboratoryBedRagdollZone::OnTriggerExit(Collider& other) {
    if (_isDestroyProccessActive) return;
    const NPCScannerCapsule* capsule = other.Owner().Get<NPCScannerCapsule>();
    if (!capsule) return;
    // Clamped because a capsule may leave without having been counted, such as one that lay here
    // through a run, which sets the total back to 0.
    _touchedCapsulesAmount = std::max(0, _touchedCapsulesAmount - 1);
    if (_touchedCapsulesAmount == 0) _notZombieWarningContainer->SetActive(false);
    const Handle<NPC> owner = capsule->NPC();
    if (!owner) return;
    const auto parts = _capsulesOf.find(owner.Get());
    // Only the last part to leave gets past this line: a body counted with 3 capsules goes to 2,
    // then 1, and is erased at 0.
    if (parts == _capsulesOf.end() || --parts->second > 0) return;
    _capsulesOf.erase(parts);
    // Carried off whole: it is no longer the table's.
    if (_touchedNPC == owner) {
        _touchedNPC = {};
        _notZombieWarningContainer->SetActive(false);
    }
}

void LaboratoryBedRagdollZone::OnGrabRagdoll(NPC& npc) { _grabbedNPC = npc; }

void LaboratoryBedRagdollZone::OnUngrabRagdoll(NPC&) {
    _grabbedNPC = {};
    // The conditions are read when the delay ends, not at release, so a body grabbed again in
    // between is seen in _grabbedNPC.
    StartRoutine(
        VLQLibrary::DelayedCall([this] { TryToStartDestroyProccess(); }, GlobalConstants::AnimationDuration02));
}

void LaboratoryBedRagdollZone::TryToStartDestroyProccess() {
    // A corpse released elsewhere meanwhile may have come back from the pool as someone alive.
    if (_touchedNPC && (!_touchedNPC.IsSameLife() || !_touchedNPC->IsDead())) _touchedNPC = {};
    if (!corpse_trigger::MayStartRun(_touchedNPC ? 1 : 0, _touchedCapsulesAmount, bool(_grabbedNPC),
                                     _isDestroyProccessActive))
        return;
    // Reading _touchedNPC here relies on MayStartRun having refused a corpse count of 0.
    if (!_touchedNPC->IsZombie()) {
        log::Info("Не уничтожаем: это не зомби");
        _notZombieWarningContainer->SetActive(true);
        return;
    }
    StartRoutine(DestroyProccess());
}

void LaboratoryBedRagdollZone::Play(const AudioClip& clip) {
    if (_audioSource && SaveSystem::Settings().Sound) _audioSource->PlayOneShot(clip);
}

Routine LaboratoryBedRagdollZone::TurnLid(float from, float to) {
    float timer = 0;
    // With the default 0.9 seconds, closing from 105 to 0 passes 52.5 at 0.45 seconds. The last
    // frame rarely lands on the full duration, so the exact end angle is set after the loop.
    while (timer <= _rotationDuration) {
        _door->SetLocalRotation(FromEuler({0, 0, LerpAngle(from, to, timer / _rotationDuration)}));
        timer += Time::Delta();
        co_await NextFrame();
    }
    _door->SetLocalRotation(FromEuler({0, 0, to}));
}

Routine LaboratoryBedRagdollZone::DestroyProccess() {
    if (_isDestroyProccessActive) co_return;
    _isDestroyProccessActive = true;
    const Handle<NPC> corpse = _touchedNPC;
    // The table has it now: the player may no longer pick it up.
    corpse->OnStartDestroyProccess();
    Play(_closeDoorClip);
    co_await TurnLid(_openRotation, _closeRotation);

    Play(_fxClip);
    if (_fx) _fx->Play();
    // The lid took time to turn, so the corpse is checked again before it is counted. The save is
    // updated before the event, so listeners already find the corpse in it.
    if (corpse.IsSameLife()) {
        SaveSystem::Data().Lab.OnCollectNPC(corpse->Info().Data()->Gender);
        OnDestroyNPC.Raise(corpse);
    }
    co_await Seconds(_proccessDuration);

    Play(_openDoorClip);
    co_await TurnLid(_closeRotation, _openRotation);
    _touchedNPC = {};
    // Enters and exits were ignored during the run, so the old counts no longer describe the
    // table.
    _capsulesOf.clear();
    _isDestroyProccessActive = false;
    _touchedCapsulesAmount = 0;
}

} // namespace sequora

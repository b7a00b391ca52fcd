#include "zones/destruction/destroy_ragdoll_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/layers.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "npc/npc_scanner_capsule.h"
#include "player/carrying/ragdoll_grabber.h"
#include "zones/corpse_trigger.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/destruction/destroy_ragdoll_mechanism.h"
#include "zones/destruction/destroy_ragdoll_zone_upgrade_ui.h"

using namespace engine;

namespace sequora {
namespace {

DestroyRagdollZoneData& ZoneData() { return SaveSystem::Data().DestroyZone; }

} // namespace

void DestroyRagdollZone::Start() {
    // The scene places the gates shut.
    _closeGatesPositions.clear();
    for (const Handle<Object>& gate : _gates) _closeGatesPositions.push_back(gate->LocalPosition());
}

void DestroyRagdollZone::OnEnable() {
    MiniGame::OnEnable();
    Listen(DestroyRagdollZoneData::OnUpdateModel, &DestroyRagdollZone::OnChangeMechanism);
    Listen(DestroyRagdollZoneUpgradeUI::OnChangeActiveSkin, &DestroyRagdollZone::OnChangeMechanism);
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &DestroyRagdollZone::OnGrabRagdoll);
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &DestroyRagdollZone::OnUngrabRagdoll);
    Listen(SaveSystem::OnLoadSave, &DestroyRagdollZone::OnLoadSave);
    Listen(DayManager::OnNewDay, &DestroyRagdollZone::OnNewDay);
}

void DestroyRagdollZone::OnLoadSave(SaveData& data) {
    OnChangeMechanism(data.DestroyZone.ChoosenModel);
    UpdateOpenState(data);
}

void DestroyRagdollZone::OnNewDay(int) { UpdateOpenState(SaveSystem::Data()); }

void DestroyRagdollZone::OnFinishTutorial() {
    MiniGame::OnFinishTutorial();
    UpdateOpenState(SaveSystem::Data());
}

void DestroyRagdollZone::UpdateOpenState(const SaveData& data) {
    const int opening = _settings->DayToOpenDestroyNPC;
    const int day = data.Day.Number;
    _isZoneOpen = day >= opening;
    _closeSign->SetActive(!_isZoneOpen);
    _closeVisualContainer->SetActive(!_isZoneOpen && data.Tutorial.IsCompleted);
    if (!_isZoneOpen) {
        const int days = opening - day;
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::DayToDestroyZone, days);
        _closeSignText->SetText(
            Format("{0} {1} {2}", Localize("DestroyZone_OpenAccess"), days, Localize("SleepUI_NewDayEvent_Days")));
    } else if (day == opening) {
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::TodayDestroyZone, 0);
    }
}

bool DestroyRagdollZone::TryToEnterMiniGame() {
    if (!_isZoneOpen) {
        OnCantUpgradeCauseNotOpen.Raise();
        return false;
    }
    if (_isDestroyProccessActive) {
        OnCantUpgradeCauseIsActive.Raise();
        return false;
    }
    if (_isActive) return false;
    EnterMiniGameSetup();
    // The gates part to show the machine below, unless a corpse lies on them.
    ForgetLostNPC();
    if (_touchedNPC.empty()) {
        _areGatesOpenForView = true;
        _gatesRoutine.Stop();
        _gatesRoutine = StartRoutine(MoveGates(true));
    }
    return true;
}

void DestroyRagdollZone::OnExitButtonClicked() {
    FinishMiniGame(true, GlobalConstants::AnimationDuration10);
    if (std::exchange(_areGatesOpenForView, false)) {
        _gatesRoutine.Stop();
        _gatesRoutine = StartRoutine(MoveGates(false));
    }
    // A machine that was only looked at in the panel gives way to the chosen one.
    OnChangeMechanism(ZoneData().ChoosenModel);
}

void DestroyRagdollZone::OnChangeMechanism(int number) {
    for (int index = 0; index < static_cast<int>(_mechanisms.size()); ++index)
        _mechanisms[index]->Owner().SetActive(index == number);
    if (number >= 0 && number < static_cast<int>(_mechanisms.size())) _mechanisms[number]->Prepare();
}

void DestroyRagdollZone::OnTriggerEnter(Collider& other) {
    if (!_isZoneOpen || _isDestroyProccessActive) return;
    const NPCScannerCapsule* capsule = other.Owner().Get<NPCScannerCapsule>();
    if (!capsule) return;
    ++_touchedCapsulesAmount;
    const Handle<NPC> owner = capsule->NPC();
    const bool isHeld = std::ranges::find(_touchedNPC, owner) != _touchedNPC.end();
    if (!corpse_trigger::BringsNewCorpse(other, owner, isHeld, _grabbedNPC)) return;
    _touchedNPC.push_back(owner);
    _mechanisms.at(ZoneData().ChoosenModel)->UpdateNPCList(_touchedNPC);
}

void DestroyRagdollZone::OnTriggerExit(Collider& other) {
    if (_isDestroyProccessActive || !_isZoneOpen) return;
    const NPCScannerCapsule* capsule = other.Owner().Get<NPCScannerCapsule>();
    if (!capsule) return;
    _touchedCapsulesAmount = std::max(0, _touchedCapsulesAmount - 1);
    // One part leaving is enough; a part that comes back in finds the corpse again.
    std::erase(_touchedNPC, capsule->NPC());
}

void DestroyRagdollZone::OnGrabRagdoll(NPC& npc) { _grabbedNPC = npc; }

void DestroyRagdollZone::OnUngrabRagdoll(NPC&) {
    _grabbedNPC = {};
    StartRoutine(VLQLibrary::DelayedCall(
        [this] {
            // A limb that swung out over the edge on the way in made the pit forget the whole body, and the parts
            // that stayed in never enter again: what lies in the pit as it is let go of is found afresh.
            if (_isZoneOpen && !_isDestroyProccessActive) FindLeftCorpses();
            TryToStartDestroyProccess();
        },
        GlobalConstants::AnimationDuration02));
}

void DestroyRagdollZone::FindLeftCorpses() {
    // A body that fell in during the run, or hung over the edge when it began, lies in the shut pit now, where no
    // part of it will ever enter the trigger again: it is found here, for the next release to take.
    const BoxCollider& trigger = *_trigger;
    const Vec3 half = trigger.Size() / 2.0f;
    for (const Handle<Collider>& collider :
         physics::OverlapSphere(Owner().TransformPoint(trigger.Center()), glm::length(half))) {
        const Vec3 local = Owner().InverseTransformPoint(collider->Owner().Position()) - trigger.Center();
        if (glm::any(glm::greaterThan(glm::abs(local), half))) continue;
        const NPCScannerCapsule* capsule = collider->Owner().Get<NPCScannerCapsule>();
        if (!capsule) continue;
        const Handle<NPC> owner = capsule->NPC();
        if (!owner.IsSameLife() || !owner->IsDead() || owner->IsInDestroyProccess()) continue;
        ++_touchedCapsulesAmount;
        if (std::ranges::find(_touchedNPC, owner) == _touchedNPC.end()) _touchedNPC.push_back(owner);
    }
}

void DestroyRagdollZone::ForgetLostNPC() {
    std::erase_if(_touchedNPC, [](const Handle<NPC>& npc) { return !npc.IsSameLife() || !npc->IsDead(); });
}

void DestroyRagdollZone::TryToStartDestroyProccess() {
    ForgetLostNPC();
    if (!_isZoneOpen) {
        log::Info("Не уничтожаем: ещё не открыт уничтожитель");
        return;
    }
    if (!corpse_trigger::MayStartRun(_touchedNPC.size(), _touchedCapsulesAmount, bool(_grabbedNPC),
                                     _isDestroyProccessActive))
        return;
    _areGatesOpenForView = false;
    _gatesRoutine.Stop();
    StartRoutine(DestroyProccess());
}

Routine DestroyRagdollZone::MoveGates(bool toOpen) {
    if (_gatesSource && SaveSystem::Settings().Sound)
        _gatesSource->PlayOneShot(toOpen ? "doors/gate_open" : "doors/gate_close");
    // From wherever they are: the console's view may have them part-way.
    std::vector<Vec3> from;
    for (const Handle<Object>& gate : _gates) from.push_back(gate->LocalPosition());
    float timer = 0;
    while (timer < _openGatesDuration) {
        timer += Time::Delta();
        const float t = Clamp01(timer / _openGatesDuration);
        for (std::size_t gate = 0; gate < _gates.size(); ++gate) {
            const Vec3 to = toOpen ? _openGatesPositions[gate] : _closeGatesPositions[gate];
            _gates[gate]->SetLocalPosition(Lerp(from[gate], to, t));
        }
        // A body that has come to rest on a gate would stay hanging in the air once it slides away.
        for (const Handle<NPC>& npc : _touchedNPC)
            if (npc.IsSameLife()) npc->MeshHandler().WakeRagdoll();
        co_await NextFrame();
    }
}

Routine DestroyRagdollZone::DestroyProccess() {
    log::Info("Начинаем процесс уничтожения");
    _isDestroyProccessActive = true;
    // From now on the corpses are the machine's: the player may no longer pick one up.
    for (const Handle<NPC>& npc : _touchedNPC) npc->OnStartDestroyProccess();
    co_await MoveGates(true);

    _mechanisms.at(ZoneData().ChoosenModel)->Activate(_touchedNPC);
    while (_mechanisms.at(ZoneData().ChoosenModel)->IsActiveProccess()) co_await NextFrame();

    co_await MoveGates(false);
    for (std::size_t corpse = 0; corpse < _touchedNPC.size(); ++corpse)
        GlobalEventsManager::Earn(ProfitTypes::CorpseDestroy, _settings->Reward);
    _touchedNPC.clear();
    _touchedCapsulesAmount = 0;
    _isDestroyProccessActive = false;
    FindLeftCorpses();
    // The machine rests behind shut gates rather than roar on until the next visit.
    _mechanisms.at(ZoneData().ChoosenModel)->Prepare();
    OnDestroyNPC.Raise();
}

} // namespace sequora

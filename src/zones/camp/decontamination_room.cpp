/*
 * Runs the passage into the camp from one trigger box. Entering it sets off the mist and, for a
 * living NPC, the check that fines the player for a sick one, kills it and announces it. When the
 * player leaves, the side decides which event is raised. Build must come first, as it sets the
 * settings and components the rest uses.
 */
#include "zones/camp/decontamination_room.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "npc/npc.h"
#include "player/player_manager.h"

using namespace engine;

namespace sequora {
namespace {

/// The room: 2.2 m wide, 2.8 m high and 2.8 m long, as the tunnel's floor.
constexpr Vec3 RoomSize{2.2f, 2.8f, 2.8f};

} // namespace

const DecontaminationRoomSettingsSO& DecontaminationRoomSettingsSO::Load() {
    return LoadSettings<DecontaminationRoomSettingsSO>("zones/decontamination");
}

void DecontaminationRoomSettingsSO::Check(const JsonIn& in) const {
    // Zero passes, so a kind of sick NPC may cost nothing.
    for (const auto& [name, price] :
         {std::pair("PenaltyForSuspicious", PenaltyForSuspicious), std::pair("PenaltyForInfected", PenaltyForInfected),
          std::pair("PenaltyForZombie", PenaltyForZombie)})
        in.Require(price.Amount >= 0, name, "must not pay the player");
}

DecontaminationRoom& DecontaminationRoom::Build(Object& object) {
    DecontaminationRoom& room = object.Add<DecontaminationRoom>();
    room._settings = &DecontaminationRoomSettingsSO::Load();
    // On the room's own object: a trigger tells only the behaviours beside it.
    object.SetLayer(Layers::Trigger);
    // The centre is raised by half the height, 1.4 m, so the box spans 0 to 2.8 m above the
    // object's origin.
    room._decontaminationCollider = object.Add<BoxCollider>(RoomSize, Vec3(0, RoomSize.y / 2, 0));
    room._decontaminationCollider->SetTrigger(true);
    room._fxAudioSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 18}});
    ParticleLook look = LoadSettings<ParticleLook>("effects/mist");
    room._fx = object.AddChild("DecontaminationFx", {0, 2.5f, 0}).Add<ParticleSystem>(look);
    return room;
}

bool DecontaminationRoom::CheckNPCAccess(NPC& npc) {
    if (!npc.IsSick()) return true;
    // The order decides the price: an NPC both suspicious and infected is charged as suspicious.
    // Any other sick NPC pays the zombie price, booked under the same loss type as the infected.
    if (npc.IsSuspicious())
        GlobalEventsManager::Spend(LossesTypes::DecontaminateSuspiciousInfected, _settings->PenaltyForSuspicious);
    else if (npc.IsInfected())
        GlobalEventsManager::Spend(LossesTypes::DecontaminateInfected, _settings->PenaltyForInfected);
    else
        GlobalEventsManager::Spend(LossesTypes::DecontaminateInfected, _settings->PenaltyForZombie);
    // Killed before the event, so listeners receive it after the kill.
    npc.Kill(false);
    OnDecontaminateNPC.Raise(npc);
    return false;
}

void DecontaminationRoom::PlayFX() {
    _fx->Play();
    // The sound setting silences only the clip; the mist plays regardless.
    if (SaveSystem::Settings().Sound) _fxAudioSource->PlayOneShot(_fxAudioClip);
}

void DecontaminationRoom::OnTriggerEnter(Collider& other) {
    // A person is counted by the one upright capsule, not by each of its bones.
    NPC* npc = other.Owner().GetLayer() == Layer(Layers::Character) ? other.Owner().GetInParents<NPC>() : nullptr;
    // A dead NPC sets off no mist and is not fined for again.
    if (npc && !npc->IsDead()) {
        PlayFX();
        CheckNPCAccess(*npc);
    } else if (PlayerManager::IsPlayer(other)) {
        PlayFX();
    }
}

void DecontaminationRoom::OnTriggerExit(Collider& other) {
    if (!PlayerManager::IsPlayer(other)) return;
    // In the room's own space the test holds however the room is turned. With the centre at z 0,
    // leaving at -1.5 means the camp's side and at 1.5 the outside. A player who turns back raises
    // the same side's event again, so the two need not alternate.
    const Vec3 local = Owner().InverseTransformPoint(other.Owner().Position());
    if (local.z < _decontaminationCollider->Center().z) {
        log::Info("Игрок входит в лагерь");
        OnPlayerEnterCamp.Raise();
    } else {
        log::Info("Игрок выходит из лагеря");
        OnPlayerExitCamp.Raise();
    }
}

} // namespace sequora

/*
 * Puts down NPCs that reach the chamber and settles the money for each. Those who walk in and
 * those restored from a save meet in EliminateNPC, which plays the opening sound and starts a
 * delayed routine. After the wait the routine checks that the NPC is still alive, pays or fines,
 * frees the places, kills it and raises OnEliminateNPC.
 */
#include "zones/elimination/elimination_zone.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/sound/sound_system.h"
#include "npc/npc.h"
#include "npc/npc_save_data.h"

namespace sequora {
namespace {

constexpr float StartVolume = 0.6f;

void Play(const char* clip, float volume = 1) {
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(engine::AudioClip(clip), volume);
}

} // namespace

const EliminationZoneSettingsSO& EliminationZoneSettingsSO::Load() {
    return engine::LoadSettings<EliminationZoneSettingsSO>("zones/elimination");
}

void EliminationZoneSettingsSO::Check(const engine::JsonIn& in) const {
    ZoneSettingsSO::Check(in);
    // HasFreeSpace and OnLoadNPC both rely on place 0, so a size of 0 would leave the chamber
    // unusable.
    in.Require(StartSize >= 1, "StartSize", "must hold the one who is put down");
}

void EliminationZone::OnReachDestinationEvent(NPC& npc, NPCNavigationTarget target) {
    if (target == NPCNavigationTarget::Elimination) EliminateNPC(npc);
}

void EliminationZone::OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) {
    if (location.Zone != ZoneTypes::Elimination) return;
    engine::Object& point = *_points.Points.at(0).Point;
    // A restored NPC is put straight at the first place, without the arrival event, which is why
    // EliminateNPC is called by hand below. The wait starts again in full.
    npc.ReachIdlePoint(point, ZoneTargetPointAnimationType::Stay);
    npc.SetStartPoint(_points.GetPointOfNPC(npc));
    engine::log::Info("Уничтожаем {}, отправленного ранее на уничтожение", npc.Owner().Name());
    EliminateNPC(npc);
}

void EliminationZone::EliminateNPC(NPC& npc) {
    Play("zones/elimination_start", StartVolume);
    StartRoutine(EliminateAfterDelay(npc));
}

// Takes a handle rather than a reference, since the NPC may be gone when the wait ends.
engine::Routine EliminationZone::EliminateAfterDelay(engine::Handle<NPC> npc) {
    co_await engine::Seconds(_deleteNPCCooldown);
    // A shot during the wait may have ended this life, and the pool may have given the body another.
    if (!npc || npc->IsDead()) co_return;
    if (_terminationFx) _terminationFx->Play();
    Play("zones/elimination");
    // Judged before Kill, so nothing that killing changes in the NPC can alter the reward or fine.
    CheckNPCWasInfected(*npc);
    // Cleared before the kill and the event, so their listeners already find the first place free.
    _points.Clear();
    NPC& victim = *npc;
    victim.Kill(false);
    OnEliminateNPC.Raise(victim);
}

void EliminationZone::CheckNPCWasInfected(const NPC& npc) const {
    const EliminationZoneSettingsSO& settings = Settings();
    // The suspicious case is asked before the plain one in each pair, so an NPC that answers to
    // both gets the suspicious rate. At most one branch runs, and an NPC that fits none costs and
    // earns nothing.
    if (npc.IsSuspiciousInfected())
        GlobalEventsManager::Earn(ProfitTypes::EliminateSuspiciousInfected, settings.RewardForSuspiciousInfected);
    else if (npc.IsInfected())
        GlobalEventsManager::Earn(ProfitTypes::EliminateInfected, settings.RewardForInfected);
    else if (npc.IsSuspiciousHealthy())
        GlobalEventsManager::Spend(LossesTypes::EliminateSupsiciousHealthy, settings.PenaltyForSuspiciousHealthy);
    else if (npc.IsHealthy())
        GlobalEventsManager::Spend(LossesTypes::EliminateHealthy, settings.PenaltyForHealthy);
}

} // namespace sequora

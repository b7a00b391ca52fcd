/*
 * Runs the pen: it takes in NPCs, charges upkeep on each new day, and handles contamination and
 * clearing. Loading a save clamps the bought size, shows that many bays and hands the record to
 * the upgrade station, whose purchase event runs the same steps again. Contamination sets a flag
 * that makes HasFreeSpace false. Clear starts a routine that waits, kills the occupants, settles
 * the money and only then lowers the flag.
 */
#include "zones/sequora/sequora_zone.h"

#include "engine/render/particle_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "zones/sequora/clear_sequora_button.h"
#include "zones/sequora/sequora_upgrade_zone.h"

namespace sequora {
namespace {

constexpr float ClearVolume = 0.5f;

} // namespace

const SequoraZoneSettingsSO& SequoraZoneSettingsSO::Load() {
    return engine::LoadSettings<SequoraZoneSettingsSO>("zones/sequora");
}

void SequoraZoneSettingsSO::Check(const engine::JsonIn& in) const {
    ZoneSettingsSO::Check(in);
    in.Require(MaximumSize > StartSize, "MaximumSize", "must leave room to buy");
    // One price is needed for each step: from StartSize 4 to MaximumSize 10 that is six. A longer
    // list passes.
    in.Require(static_cast<int>(UpgradePrices.size()) >= MaximumSize - StartSize, "UpgradePrices",
               "must price every step up to MaximumSize");
}

// Read from the save at each call, so a purchase counts at once; the base class would return
// StartSize.
int SequoraZone::Size() const { return SaveSystem::Data().Sequora.Size; }

void SequoraZone::OnEnable() {
    // The base subscribes the overrides below. Without this call no decision, load, arrival or new
    // day would reach them.
    Zone::OnEnable();
    Listen(NPCManager::OnContaminateSequora, &SequoraZone::OnContaminationSignal);
    Listen(ClearSequoraButton::OnClearSequora, &SequoraZone::Clear);
    // A bought place shows at once.
    Listen(SequoraUpgradeZone::OnUpgradeSequoraZone, [this] { OnLoadSave(SaveSystem::Data()); });
}

void SequoraZone::OnLoadSave(SaveData& data) {
    const SequoraZoneSettingsSO& settings = Settings();
    // The corrected size is written back to the record: with a range of 4 to 10, 0 becomes 4 and
    // 12 becomes 10. Check guarantees that the lower bound is below the upper, which std::clamp
    // needs.
    data.Sequora.Size = std::clamp(data.Sequora.Size, settings.StartSize, settings.MaximumSize);
    // At size 6, bays 0 to 5 are shown and the rest hidden.
    for (int place = 0; place < std::ssize(_npcPlaces); ++place) _npcPlaces[place]->SetActive(place < Size());
    _upgradeZone->UpdateData(*this, data);
    AnnounceCapacity();
}

void SequoraZone::OnInspectionNPC(NPC& npc, ZoneTypes decision, bool fromRecheck) {
    // Tested here as well as in the base, so that a decision for another zone cannot announce a
    // full pen again.
    if (decision != ZoneTypes::Sequora) return;
    Zone::OnInspectionNPC(npc, decision, fromRecheck);
    // The base has already assigned the place, so the load includes a newcomer who is still
    // walking.
    if (Load() == Size()) OnFullPackSequora.Raise();
}

void SequoraZone::OnReachDestinationEvent(NPC& npc, NPCNavigationTarget target) {
    if (target == NPCNavigationTarget::Sequora) SetNPCToIdlePoint(npc);
}

void SequoraZone::SetNPCToIdlePoint(NPC& npc) {
    // A zombie only gets the standing animation and is not sent to its idle point.
    if (npc.IsZombie())
        npc.SetAnimatorState(ZoneTargetPointAnimationType::Stay);
    else
        npc.ReachIdlePoint(_points.GetPointOfNPC(npc), _points.GetAnimationTypeForNPC(npc));
    npc.OnEnterSequoraZone(_isContaminated);
}

void SequoraZone::OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) {
    if (location.Zone != ZoneTypes::Sequora) return;
    // Valid numbers run from 0 to Count() - 1. Any other is skipped with a warning, since SetNPC
    // would throw on it. A place that exists but lies beyond the bought size is accepted.
    if (location.PointNumber < 0 || location.PointNumber >= _points.Count()) {
        engine::log::Warning("{} was saved on pen place {}, which the pen lacks", npc.Owner().Name(),
                             location.PointNumber);
        return;
    }
    // Must come before the start point is set: GetPointOfNPC looks the NPC up among the occupants
    // and would otherwise fall back to the first place.
    _points.SetNPC(npc, location.PointNumber);
    engine::Vec3 position;
    engine::Vec3 rotation;
    if (npc.IsZombie()) {
        rotation = {0, engine::Random().Range(Settings().RandomRotationForZombie), 0};
        position = {0, 0, engine::Random().Range(Settings().RandomOffsetForZombie)};
    }
    npc.SetStartPoint(_points.GetPointOfNPC(npc), position, rotation);
    SetNPCToIdlePoint(npc);
    AnnounceCapacity();
}

void SequoraZone::OnNewDay(int) { SpendSequoraMaintenance(); }

void SequoraZone::SpendSequoraMaintenance() const {
    // Each held place is a separate expense: three occupants make three charges, followed by one
    // permanent charge, which an empty pen pays too.
    for (int occupant = 0; occupant < Load(); ++occupant)
        GlobalEventsManager::Spend(LossesTypes::SequoraZoneCostPerNPC, Settings().CostPerNPC);
    GlobalEventsManager::Spend(LossesTypes::SequoraZoneCostPermanent, Settings().PermanentCost);
}

void SequoraZone::OnContaminationSignal() {
    _isContaminated = true;
    for (const ZoneTargetPoint& point : _points.Points) {
        // A place is held from the decision on, so an occupant still on its way is included.
        if (point.IsFree()) continue;
        NPC& occupant = *point.Occupant;
        occupant.SetAnimatorState(ZoneTargetPointAnimationType::Stay);
        const float z = engine::Random().Range(Settings().RandomOffsetForZombie);
        const float r = engine::Random().Range(Settings().RandomRotationForZombie);
        occupant.SetStartPoint(*point.Point, {0, 0, z}, {0, r, 0});
        occupant.OnEnterSequoraZone(true);
    }
}

void SequoraZone::Clear() {
    // The flag stays up until the routine ends. A second routine alongside the first would settle
    // the rewards and fines twice.
    if (_isClearSequoraActive) return;
    engine::log::Info("Начинаем очистку Секвоеры");
    _isClearSequoraActive = true;
    StartRoutine(ClearRoutine());
}

engine::Routine SequoraZone::ClearRoutine() {
    for (const engine::Handle<engine::ParticleSystem>& gas : _clearFx) gas->Play();
    // The wait is split around the sound: 2.5 seconds before it and 7.5 after, which add up to the
    // 10 of ClearNPCCooldown.
    co_await engine::Seconds(ClearNPCCooldown / 4);
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(engine::AudioClip("zones/pen_clear"), ClearVolume);
    co_await engine::Seconds(ClearNPCCooldown * 3 / 4);
    for (const engine::Handle<engine::ParticleSystem>& gas : _clearFx) gas->Stop();
    // Each death saves, and frees its place in every zone: take the occupants first.
    std::vector<engine::Handle<NPC>> occupants;
    for (const ZoneTargetPoint& point : _points.Points)
        if (point.IsBusy()) occupants.push_back(point.Occupant);
    for (const engine::Handle<NPC>& occupant : occupants) {
        // The handlers of one death run before the next turn, so an occupant gone by then is
        // passed over.
        if (!occupant) continue;
        NPC& npc = *occupant;
        npc.Kill(false);
        OnClearNPC.Raise(npc);
    }
    // Works from the saved contamination records and not from the occupants, so it can run after
    // the kills.
    ProcessClearRewardAndPenalty();
    // Lowered before the announcement, so that a listener that asks HasFreeSpace no longer finds
    // the pen closed by contamination.
    _isContaminated = false;
    _points.Clear();
    AnnounceCapacity();
    _isClearSequoraActive = false;
}

void SequoraZone::ProcessClearRewardAndPenalty() const {
    engine::log::Info("Начинаем подсчёт наград и штрафов за очистку");
    for (const HealthStatusData& record : SaveSystem::Data().NPC.ContaminationList) {
        engine::log::Info("Один из нпс имел статус: {0} и направление {1}", engine::EnumName(record.Status),
                          engine::EnumName(record.Direction));
        // Any one of the three tests earns the reward, and every other record costs the penalty.
        // Two infected and one healthy give two rewards and one fine; an empty list gives neither.
        if (record.IsSuspiciousInfected() || record.IsInfected() || record.IsZombie()) {
            engine::log::Info("Начисляем награду {0}", Settings().RewardForInfected.Amount);
            GlobalEventsManager::Earn(ProfitTypes::ClearSequoraInfected, Settings().RewardForInfected);
        } else {
            engine::log::Info("Начисляем штраф {0}", Settings().PenaltyForHealthy.Amount);
            GlobalEventsManager::Spend(LossesTypes::ClearSequoraHealthy, Settings().PenaltyForHealthy);
        }
    }
}

} // namespace sequora

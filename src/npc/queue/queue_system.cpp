/*
 * Runs the line at the gate from spawning to the last call. When the manager asks for a queue,
 * CreateQueue works out the free places, has the generators describe each person and spawns them
 * in order; a loaded game refills the line one person at a time instead. The front of _queue is
 * the next to be called, and each call moves the others up. A decision or a death at the check
 * point then announces the cooldown before the next call, but only if somebody is still waiting.
 */
#include "npc/queue/queue_system.h"

#include "economy/seasons/season_settings.h"
#include "engine/core/random.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "npc/queue/predefined_days.h"
#include "npc/queue/spawn_settings.h"
#include "zones/checkpoint/check_zone.h"

#include <algorithm>

namespace sequora {

// Needs at least one point, because Point clamps a place number to the last index.
QueueSystem& QueueSystem::Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> queuePoints) {
    QueueSystem& queue = object.Add<QueueSystem>();
    queue._queuePoints = std::move(queuePoints);
    queue._spawnPositionSettings = &NPCSpawnPositionSettingsSO::Load();
    queue._queueGenerator.emplace(SpawnSettingsSO::Load(), SymptomsList::Load(), PredefinedDaysSO::Load());
    queue._baggageGenerator.emplace(BaggageGeneratorSO::Load(), BaggageItemsList::Load());
    queue._bribeGenerator.emplace(BribeGeneratorSO::Load());
    // The season, not the wardrobe, says whether the Christmas hat is in fashion.
    ClothesGeneratorSO clothes = ClothesGeneratorSO::Load();
    // Set on a local copy, so the loaded wardrobe stays as it was; without a seasonal chance its
    // own hat setting stands.
    if (const std::optional<float> chance = SeasonalHatChance())
        clothes.ClothesList.ChristmasHatConfig = ChristmasHatSettings{*chance};
    queue._clothesGenerator.emplace(std::move(clothes));
    return queue;
}

void QueueSystem::OnEnable() {
    Listen(NPCManager::OnNeedToSpawnQueue, &QueueSystem::CreateQueue);
    Listen(CheckZone::OnCallToCheckZone, &QueueSystem::OnCallToCheckZone);
    Listen(NPC::OnInspection, &QueueSystem::OnInspection);
    Listen(NPC::OnDeath, &QueueSystem::OnNPCDeath);
    Listen(NPCManager::OnLoadNPC, &QueueSystem::OnLoadNPC);
}

QueueDemand QueueSystem::DemandFor(const SaveData& data) const {
    // The zones' free places: their saved sizes, less whoever lives there now. The camp's size already counts the
    // places that its houses add.
    const auto freeIn = [&](ZoneTypes zone, int size) {
        const auto& live = _npcManager->LiveNPCs();
        const int load = static_cast<int>(std::ranges::count_if(
            live, [zone](const engine::Handle<NPC>& npc) { return npc->Data().Location.Zone == zone; }));
        // A zone over its size counts as full: 4 places with 6 people give 0, not -2, which would
        // shrink the queue.
        return std::max(0, size - load);
    };
    return {
        .DayNumber = data.Day.Number,
        .FreeInCamp = freeIn(ZoneTypes::Camp, data.Camp.Size),
        .FreeInSequora = freeIn(ZoneTypes::Sequora, data.Sequora.Size),
        .Symptoms = {.DayNumber = data.Day.Number,
                     .MinDayToAddBaggage = BaggageGeneratorSO::Load().MinDayToAddBaggage,
                     .IsThermometerOpen = data.Tools.IsOpen(ToolTypes::Thermometer),
                     .IsStethoscopeOpen = data.Tools.IsOpen(ToolTypes::Stethoscope)},
    };
}

void QueueSystem::CreateQueue(NPCManager& manager, SaveData& data) {
    // DemandFor counts the living through this handle, so it is set first.
    _npcManager = manager;
    std::vector<HealthStatusData> statuses = _queueGenerator->GenerateQueue(DemandFor(data));
    // The same lookup as in GenerateQueue, so health, belongings and bodies all come from one
    // authored queue, or none of them do.
    const PredefinedQueueSO* predefined = PredefinedDaysSO::Load().QueueFor(data.Day.Number);
    // Before the bribes and clothes, which read the symptoms that a bag may take over.
    const std::vector<NPCBaggageSaveData> bags =
        predefined ? BaggageGenerator::GeneratePredefinedBaggage(*predefined, static_cast<int>(statuses.size()))
                   : _baggageGenerator->GenerateBaggage(data.Day.Number, statuses);
    const std::vector<BribeData> bribes =
        predefined ? _bribeGenerator->GeneratePredefinedBribes(*predefined, data.IsFreeBribeCollected)
                   : _bribeGenerator->GenerateBribes(statuses);
    const std::vector<ClothesData> clothes = predefined ? _clothesGenerator->GeneratePredefinedClothes(*predefined)
                                                        : _clothesGenerator->GenerateClothes(statuses);

    // Status, bag, bribe and clothes are matched by place number alone. With 10 people for 8
    // points, 8 are spawned and the last 2 records are dropped.
    const int places = std::min(static_cast<int>(statuses.size()), static_cast<int>(_queuePoints.size()));
    _queue.clear();
    GlobalEventsManager::NewDayEvent(NewDayEventTypes::QueueSize, places);
    for (int place = 0; place < places; ++place) {
        NPC& npc =
            predefined ? manager.GenerateExactMeshNPC(predefined->GetNPCData(place).Mesh) : manager.GenerateNPC();
        PlaceAtPoint(npc, place);
        npc.SetHealth(statuses[place]);
        npc.SetBaggage(bags[place]);
        npc.SetBribe(bribes[place]);
        npc.SetClothes(clothes[place]);
        npc.SetLocation(ZoneTypes::Queue, place);
        _queue.emplace_back(npc);
    }
    // Saved because each later call reports it as the day's total, when _queue has already shrunk.
    data.Day.QueueSize = places;
    data.Day.QueueIsSpawnedToday = true;
    // Raised last, so that listeners find the line filled and the day's data written.
    OnReadyToCallNextNPC.Raise(0);
}

engine::Object& QueueSystem::Point(int number) const {
    return *_queuePoints.at(std::clamp(number, 0, static_cast<int>(_queuePoints.size()) - 1));
}

void QueueSystem::PlaceAtPoint(NPC& npc, int pointNumber) const {
    const engine::Vec2 offset = _spawnPositionSettings->SpawnPositionRandomOffset;
    const float turn = _spawnPositionSettings->SpawnRotationRandomOffset;
    const float dx = engine::Random().Range(-offset.x, offset.x);
    // The offset's y is applied along world Z; the height offset stays 0.
    const float dz = engine::Random().Range(-offset.y, offset.y);
    const float dr = engine::Random().Range(-turn, turn);
    npc.SetStartPoint(Point(pointNumber), {dx, 0, dz}, {0, dr, 0});
}

void QueueSystem::OnCallToCheckZone(engine::Object& checkPoint) {
    if (_queue.empty()) return;
    NPC& npc = *_queue.front();
    _npcOnCheckZone = npc;
    // Only the handle leaves the line; npc still refers to the person. This comes before the
    // event, so the first call in a line of 6 reports 6 who came and 5 who wait.
    _queue.erase(_queue.begin());
    npc.SetLocation(ZoneTypes::Check, 0);
    npc.MoveTo(NPCNavigationTarget::CheckZone, checkPoint);
    OnCallFromQueue.Raise(npc, SaveSystem::Data().Day.QueueSize, static_cast<int>(_queue.size()));
    MoveQueue();
}

void QueueSystem::MoveQueue() {
    // Also closes the gaps that deaths leave: if the third of five has died, the call that takes
    // the first sends the fourth from point 3 to point 1.
    for (int place = 0; place < std::ssize(_queue); ++place) {
        NPC& npc = *_queue[place];
        npc.SetLocation(ZoneTypes::Queue, place);
        npc.MoveTo(NPCNavigationTarget::QueuePoint, Point(place));
    }
}

void QueueSystem::OnInspection(NPC& npc, ZoneTypes, bool) {
    if (_npcOnCheckZone.Get() != &npc || _queue.empty()) return;
    // With the handle cleared, a later death of the same person does not announce a second
    // cooldown.
    _npcOnCheckZone = {};
    OnReadyToCallNextNPC.Raise(_spawnPositionSettings->CooldownAfterInspection);
}

void QueueSystem::OnNPCDeath(NPC& npc) {
    // The others keep their places until the next call moves them up.
    std::erase(_queue, engine::Handle<NPC>(npc));
    if (_npcOnCheckZone.Get() == &npc && !_queue.empty())
        OnReadyToCallNextNPC.Raise(_spawnPositionSettings->CooldownAfterInspection);
}

void QueueSystem::OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) {
    if (location.Zone == ZoneTypes::Check) {
        _npcOnCheckZone = npc;
    } else if (location.Zone == ZoneTypes::Queue) {
        PlaceAtPoint(npc, location.PointNumber);
        // The line takes the order in which people are loaded, whatever their PointNumber, so they
        // have to come front first.
        _queue.emplace_back(npc);
    }
}

} // namespace sequora

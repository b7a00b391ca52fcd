/*
 * Keeps a seasonal hunt in step with the saved game. Loading applies the record's flags to the
 * targets, and saving writes the targets' state back. Each broken target triggers a recount, and a
 * full count announces the win unless the record is already complete. The Christmas version also
 * runs the tree's gift and mutes its sounds, and it passes each new day through the same load
 * path; the Halloween version adds only its own targets' event.
 */
#include "economy/seasons/season_event_handler.h"

#include "economy/seasons/christmas_tree_collectable.h"
#include "economy/seasons/season_settings.h"
#include "economy/seasons/season_targets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "foundation/day_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "ui/pause/pause_ui.h"
#include "zones/camp/camp_zone_save_data.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

/// The prize of a hunt won before a load waits this long, so that the scene has settled.
constexpr float CompletionCheckDelay = 1;
/// A camp store with fewer units than this has room for a gift.
constexpr int CampPlaceLimit = 3;

} // namespace

// Any hunt

int SeasonEventHandler::DestroyedCount() const {
    return static_cast<int>(std::ranges::count_if(_targets, [](const auto& target) { return target->IsDead(); }));
}

void SeasonEventHandler::OnEnable() {
    Listen(SaveSystem::OnPrepareSave, &SeasonEventHandler::OnPrepareSave);
    // OnLoadSave is virtual, so this one subscription also reaches the Christmas override.
    Listen(SaveSystem::OnLoadSave, &SeasonEventHandler::OnLoadSave);
}

void SeasonEventHandler::OnLoadSave(SaveData& data) {
    SeasonSaveData& record = Record(data);
    // A record with no flags yet starts with all targets standing.
    if (record.LifeStatuses.empty()) record.LifeStatuses.assign(_targets.size(), true);
    _isInitialized = true;
    // A target without a flag keeps its state; the next save writes one for it.
    const std::size_t count = std::min(_targets.size(), record.LifeStatuses.size());
    // With 5 targets and 3 flags only the first three are set. Flags are matched by index, so the
    // order of _targets must stay the same between saves.
    for (std::size_t index = 0; index < count; ++index)
        record.LifeStatuses[index] ? _targets[index]->Activate() : _targets[index]->Deactivate();
    // Drops a check still pending from an earlier load, so that only one is left waiting.
    StopAllRoutines();
    StartRoutine(VLQLibrary::DelayedCall([this] { CheckCompletion(); }, CompletionCheckDelay));
}

void SeasonEventHandler::OnPrepareSave() {
    // Before the first load the targets do not reflect the record, and writing them would
    // overwrite the saved flags.
    if (!_isInitialized) return;
    std::vector<bool>& flags = Record(SaveSystem::Data()).LifeStatuses;
    flags.clear();
    for (const Handle<DestroyableObject>& target : _targets) flags.push_back(!target->IsDead());
}

void SeasonEventHandler::OnDestroyTarget() {
    // Recounted rather than incremented, so a target must already be dead when its event is
    // raised.
    const int destroyed = DestroyedCount();
    RaiseCounter(destroyed, TotalCount());
    if (destroyed == TotalCount()) Complete();
}

void SeasonEventHandler::Complete() {
    // This only reads the flag, so an unclaimed win is announced again after each load.
    if (Record(SaveSystem::Data()).IsEventComplete) return;
    log::Info("Все цели уничтожены!");
    RaiseComplete();
}

void SeasonEventHandler::CheckCompletion() {
    // Looks at the record's flags, not the live targets; one broken since the load is handled by
    // OnDestroyTarget.
    if (!Contains(Record(SaveSystem::Data()).LifeStatuses, true)) Complete();
}

// Christmas

SeasonSaveData& ChristmasEventHandler::Record(SaveData& data) const { return data.Christmas; }

void ChristmasEventHandler::OnEnable() {
    SeasonEventHandler::OnEnable();
    Listen(ChristmasDestroyableObject::OnDestroyChristmasObject,
           [this](ChristmasDestroyableObject&) { OnDestroyTarget(); });
    Listen(DayManager::OnNewDay, &ChristmasEventHandler::OnNewDay);
    Listen(PauseUI::OnEnterPauseUI, [this] { SetMuted(true); });
    // Leaving the pause returns to the player's sound setting instead of simply unmuting.
    Listen(PauseUI::OnExitPauseUI, [this] { SetMuted(!Settings::IsSoundOn()); });
}

void ChristmasEventHandler::OnLoadSave(SaveData& data) {
    SeasonEventHandler::OnLoadSave(data);
    PrepareTreeGift(data);
    SetMuted(!Settings::IsSoundOn());
}

void ChristmasEventHandler::OnNewDay() {
    // What broke today is written into the record first, so that the night revives nothing.
    OnPrepareSave();
    SaveData& data = SaveSystem::Data();
    // Must be cleared before OnLoadSave, whose PrepareTreeGift would otherwise hide the new day's
    // gift.
    data.Christmas.IsTreeGiftCollected = false;
    OnLoadSave(data);
}

// Runs on each load and each new day, so a gift not yet taken is drawn again and the record holds
// the latest draw.
void ChristmasEventHandler::PrepareTreeGift(SaveData& data) {
    ChristmasSaveData& record = data.Christmas;
    ChristmasTreeCollectable& gift = *_collectable;
    if (record.IsTreeGiftCollected || !data.Tutorial.IsCompleted) {
        gift.Deactivate();
        return;
    }
    // A store with 2 units has room, one with 3 does not.
    const auto hasPlace = [&](CampResourceTypes type) { return data.Camp.GetResource(type) < CampPlaceLimit; };
    const ChristmasTreeGiftReward& reward = SeasonSettings::Load().Christmas.GetRandomReward(
        _giftRandom, data.FirstEnterCampTutorial, hasPlace(CampResourceTypes::Food), hasPlace(CampResourceTypes::Aid),
        hasPlace(CampResourceTypes::Water), data.Tools.IsOpen(ToolTypes::Spray), data.Tools.IsOpen(ToolTypes::Syringe));
    record.GiftType = reward.Type;
    record.Amount = reward.GetRandomAmount(_giftRandom);
    // The owner is switched on first, as an earlier call may have put the gift away. Set comes
    // last and gives the gift the same type and amount as the record.
    gift.Owner().SetActive(true);
    gift.EnableActiveState();
    gift.Activate();
    gift.Set(record.GiftType, record.Amount);
}

void ChristmasEventHandler::SetMuted(bool isMuted) {
    _christmasAudioSource->SetMuted(isMuted);
    for (const Handle<AudioSource>& source : _fireworksAudioSource) source->SetMuted(isMuted);
}

// Halloween

SeasonSaveData& HalloweenEventHandler::Record(SaveData& data) const { return data.Halloween; }

void HalloweenEventHandler::OnEnable() {
    // The base call is needed: it subscribes to saving and loading.
    SeasonEventHandler::OnEnable();
    Listen(HalloweenDestroyableObject::OnDestroyHalloweenObject,
           [this](HalloweenDestroyableObject&) { OnDestroyTarget(); });
}

} // namespace sequora

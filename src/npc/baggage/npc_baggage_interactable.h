#pragma once

#include "npc/baggage/npc_baggage_save_data.h"
#include "player/interaction/interactable.h"

#include <memory>
#include <vector>

namespace engine {
class AudioSource;
}

namespace sequora {

class BaggageCollectable;
struct BaggageItemsList;
struct BaggageSearchSettings;

/// A bag on the inspection table. Opened, it lays its items out one by one on the table's places, where the player
/// may confiscate any of them; packed, whatever is left goes back in. The bag works on the NPC's own record, so a
/// confiscated item is gone from it at once.
class NPCBaggageInteractable final : public Interactable {
public:
    static inline engine::Event<> OnOpenBaggage;
    /// An opened bag has been packed, and its items are going back in.
    static inline engine::Event<> OnCloseBaggage;
    /// The bag has landed on the table and may be opened.
    static inline engine::Event<NPCBaggageInteractable&> OnPlaceBaggage;

    NPCBaggageInteractable() : Interactable(InteractableTypes::InspectBaggage) {}
    static NPCBaggageInteractable& Build(engine::Object& object, const BaggageSearchSettings& settings,
                                         const BaggageItemsList& items);

    void SetItems(std::shared_ptr<NPCBaggageSaveData> record) { _record = std::move(record); }
    /// The table's places, one for each item that may leave the bag, in order.
    void SetSpawnPoints(std::vector<engine::Handle<engine::Object>> points) { _spawnPoints = std::move(points); }
    /// On the table: it may be opened.
    void Activate();

    /// Every item that is out goes back in, and the bag closes. A death packs at once, with no flight.
    void Pack(float duration, bool isDeathPacking);
    /// The fine for each contraband item that came out and was left in the bag.
    void TryToPenaltyForMissedContraband() const;

    bool IsOpen() const { return _isOpen; }
    /// The items out of the bag, in the order in which they left it.
    std::vector<engine::Handle<BaggageCollectable>> Collectables() const;

    InteractionTypes GetInteractionType() const override { return InteractionTypes::InspectBaggage; }
    void Interact() override;
    void EnableOutline() override;

private:
    /// One item out of the bag, with the record's entry that it stands for.
    struct Out {
        engine::Handle<BaggageCollectable> Item;
        /// Its place in the record when the bag was opened.
        int Slot = 0;
        engine::RoutineHandle Flight;
    };

    void OnEnable() override;
    void OnConfiscate(BaggageCollectable& item);
    engine::Routine SpawnItems(std::vector<BaggageItemSaveData> items);
    engine::Routine FlyToPoint(engine::Handle<BaggageCollectable> item, engine::Handle<engine::Object> point);
    void SetFlap(float weight, float duration);
    void Play(const char* clip, float volume = 1);

    const BaggageSearchSettings* _settings = nullptr; ///< Lives as long as the world.
    const BaggageItemsList* _itemsList = nullptr;
    std::shared_ptr<NPCBaggageSaveData> _record;
    engine::Handle<engine::Object> _spawnPoint;
    engine::Handle<engine::Object> _flap;
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<Out> _out;
    /// Parallel to the record's items: the place that each had when the bag was opened, so that an item takes out
    /// its own entry even among twins.
    std::vector<int> _slots;
    std::vector<engine::Handle<engine::Object>> _spawnPoints;
    engine::RoutineHandle _spawnRoutine;
    bool _isOpen = false;
    /// The landing clips take turns across every bag.
    static inline int _placingItemSoundNumber = 0;
};

} // namespace sequora

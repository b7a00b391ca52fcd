#pragma once

#include "engine/scene/behaviour.h"
#include "npc/baggage/npc_baggage_save_data.h"
#include "zones/zone_types.h"

#include <memory>

namespace sequora {

class NPC;
class NPCBaggageInteractable;
struct BaggageSearchSettings;

/// The bag on an NPC's back: made from the NPC's record, sent to the table at a check point, and packed again after
/// the decision, when each contraband item that was seen and let through costs a fine.
class NPCBaggage final : public engine::Behaviour {
public:
    /// With whether it is the Sequora zone's re-check; that zone's table takes the bag.
    static inline engine::Event<NPC&, bool> OnReachCheckZoneWithBaggage;

    static NPCBaggage& Build(engine::Object& object, const BaggageSearchSettings& settings);

    /// A bag on the back if the record says so; the bag works on that very record.
    void SetBaggage(NPC& npc, std::shared_ptr<NPCBaggageSaveData> record);
    void OnReachCheckZone(bool isRecheck);
    void OnExitCheckZone(ZoneTypes decision);
    /// Packs at once, and a death never costs a fine.
    void OnDeath();
    void HideBaggage();
    /// Onto the back again, as the table gives it up.
    void ReturnToBack(float duration);

    engine::Handle<NPCBaggageInteractable> Baggage() const { return _baggage; }
    const std::shared_ptr<NPCBaggageSaveData>& Data() const { return _data; }

private:
    void PackBack(float duration, ZoneTypes zone, bool isDeathPacking);

    const BaggageSearchSettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<NPC> _npc;
    engine::Handle<engine::Object> _back;
    engine::Handle<NPCBaggageInteractable> _baggage;
    std::shared_ptr<NPCBaggageSaveData> _data;
};

} // namespace sequora

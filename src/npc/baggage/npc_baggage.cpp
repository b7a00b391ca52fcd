/*
 * Carries a bag through an NPC's life: SetBaggage hangs it on the back, reaching a check point
 * announces it to the tables, and a decision or a death packs it and brings it back. The record
 * and the bag's handle are the shared state, and without them the later steps do nothing.
 */
#include "npc/baggage/npc_baggage.h"

#include "engine/scene/tween.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/npc.h"

using namespace engine;

namespace sequora {

void NPCBaggage::SetBaggage(NPC& npc, std::shared_ptr<NPCBaggageSaveData> record) {
    _npc = npc;
    _data = std::move(record);
    // A bag of an earlier life went with its body; one of this body is replaced.
    if (_baggage) _baggage->Owner().Destroy();
    // Cleared before the early return, so a record without a bag leaves no handle to the old one.
    _baggage = nullptr;
    if (!_data || !_data->HasBaggage) return;
    Object& back = npc.MeshHandler().Back();
    _back = back;
    Object& object = back.AddChild("Baggage", _settings->BackPosition, _settings->BackRotation);
    NPCBaggageInteractable& bag = NPCBaggageInteractable::Build(object, *_settings, BaggageItemsList::Load());
    bag.SetItems(_data);
    _baggage = bag;
}

void NPCBaggage::OnReachCheckZone(bool isRecheck) {
    if (_data && _data->HasBaggage && _baggage) OnReachCheckZoneWithBaggage.Raise(*_npc, isRecheck);
}

void NPCBaggage::OnExitCheckZone(ZoneTypes decision) { PackBack(_settings->PackBackDuration, decision, false); }

// The zone here is not a destination: passing Sequora makes PackBack skip the fine.
void NPCBaggage::OnDeath() { PackBack(_settings->PackBackOnDeathDuration, ZoneTypes::Sequora, true); }

// The table switches the object on again when it takes the bag.
void NPCBaggage::HideBaggage() {
    if (_baggage) _baggage->Owner().SetActive(false);
}

void NPCBaggage::PackBack(float duration, ZoneTypes zone, bool isDeathPacking) {
    if (!_data || !_data->HasBaggage || !_baggage) return;
    // Whoever goes into the Sequora zone is checked again there, with whatever is left in the bag.
    if (zone != ZoneTypes::Sequora) _baggage->TryToPenaltyForMissedContraband();
    // The items get half the time of the bag's own return: of 0.8 s, 0.4 s.
    _baggage->Pack(duration * 0.5f, isDeathPacking);
    ReturnToBack(duration);
}

void NPCBaggage::ReturnToBack(float duration) {
    if (!_baggage || !_back) return;
    Object& bag = _baggage->Owner();
    // A turn begun by the table may still be running and would work against the new one.
    tween::Kill(bag);
    // The new parent comes first, because BackPosition and BackRotation are measured in the back's
    // space.
    bag.SetParent(*_back);
    tween::LocalMove(bag, _settings->BackPosition, duration);
    tween::LocalRotate(bag, _settings->BackRotation, duration);
}

} // namespace sequora

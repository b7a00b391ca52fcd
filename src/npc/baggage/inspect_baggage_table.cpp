#include "npc/baggage/inspect_baggage_table.h"

#include "engine/scene/tween.h"
#include "foundation/routines/movement.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/npc_baggage.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/npc.h"

using namespace engine;

namespace sequora {

namespace {

/// Past the flight, so that the bag has landed when it is looked at.
constexpr float LandingMargin = 1.05f;

} // namespace

void InspectBaggageTable::OnEnable() {
    Listen(NPCBaggage::OnReachCheckZoneWithBaggage, &InspectBaggageTable::OnReachCheckZoneWithBaggage);
    Listen(NPC::OnDeath, &InspectBaggageTable::OnDeath);
}

void InspectBaggageTable::OnReachCheckZoneWithBaggage(NPC& npc, bool isRecheck) {
    if (isRecheck != _isSequoraTable) return;
    const Handle<NPCBaggageInteractable> bag = npc.Baggage().Baggage();
    if (!bag) return;
    _activeNPC = npc;
    Object& object = bag->Owner();
    object.SetActive(true);
    tween::Kill(object);
    object.SetParent(*_bagPoint);
    bag->SetSpawnPoints(_itemsPoints);
    _movingRoutine = StartRoutine(
        VLQLibrary::ParabolaMovementTransform(object, object.Position(), _bagPoint->Position(),
                                              _settings->TableFlightHeight, _settings->TableFlightDuration));
    tween::LocalRotate(object, Vec3(0), _settings->TableFlightDuration);
    StartRoutine(Land(npc));
}

/// Killed while the bag is in the air: the flight stops where it is, and the landing puts the bag back on the body.
void InspectBaggageTable::OnDeath(NPC& npc) {
    if (_activeNPC != &npc) return;
    _movingRoutine.Stop();
    // Unless the body has already called it back, the turn stops too.
    const Handle<NPCBaggageInteractable> bag = npc.Baggage().Baggage();
    if (bag && bag->Owner().Parent() == _bagPoint.Get()) tween::Kill(bag->Owner());
}

Routine InspectBaggageTable::Land(Handle<NPC> npc) {
    co_await Seconds(_settings->TableFlightDuration * LandingMargin);
    _activeNPC = nullptr;
    if (!npc.IsSameLife()) co_return;
    const Handle<NPCBaggageInteractable> bag = npc->Baggage().Baggage();
    if (!bag) co_return;
    bag->Owner().SetLocalEuler(Vec3(0));
    // Killed in the meantime: the bag goes back onto the body, unopened.
    if (npc->IsDead())
        npc->Baggage().ReturnToBack(0);
    else
        bag->Activate();
}

} // namespace sequora

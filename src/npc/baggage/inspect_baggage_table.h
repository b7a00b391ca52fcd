#pragma once

#include "engine/scene/behaviour.h"

#include <vector>

namespace sequora {

class NPC;
struct BaggageSearchSettings;

/// An inspection table: the bag of whoever stands at its check point flies onto it, and its items are laid out on
/// its places. One bag at a time, as one person stands at a check point.
class InspectBaggageTable final : public engine::Behaviour {
public:
    /// `bagPoint` is where the bag lands; `itemsPoints` hold one more place than the largest bag has items.
    static InspectBaggageTable& Build(engine::Object& object, engine::Object& bagPoint,
                                      std::vector<engine::Handle<engine::Object>> itemsPoints, bool isSequoraTable,
                                      const BaggageSearchSettings& settings);

    engine::Handle<NPC> ActiveNPC() const { return _activeNPC; }

private:
    void OnEnable() override;
    void OnReachCheckZoneWithBaggage(NPC& npc, bool isRecheck);
    void OnDeath(NPC& npc);
    engine::Routine Land(engine::Handle<NPC> npc);

    const BaggageSearchSettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Object> _bagPoint;
    std::vector<engine::Handle<engine::Object>> _itemsPoints;
    engine::Handle<NPC> _activeNPC;
    engine::RoutineHandle _movingRoutine;
    bool _isSequoraTable = false;
};

} // namespace sequora

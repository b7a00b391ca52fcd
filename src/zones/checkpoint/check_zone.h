#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;
struct NPCLocationSaveData;
struct SaveData;
enum class NPCNavigationTarget;

/// The spot at which the next NPC of the queue is inspected. It calls the queue's first NPC when the next button
/// is pressed, holds the one who arrives, and tells the button whether the player is near enough to use it.
class CheckZone final : public engine::Behaviour {
public:
    /// The next NPC is to walk to this point.
    static inline engine::Event<engine::Object&> OnCallToCheckZone;
    /// Every few seconds, whether the player stands near the check zone.
    static inline engine::Event<bool> OnUpdatePlayerDistanceStatus;

    /// `checkPoint` is where the inspected NPC stands; the zone's own object is where the player is measured from.
    static CheckZone& Build(engine::Object& object, engine::Object& checkPoint);

    /// Whether the next buttons have nobody to call after a load: someone already stands at the check point, or
    /// nobody waits in line. The live NPCs are asked, if there are any: a queue spawned by this very load joins the
    /// record only with the next save.
    static bool IsNobodyToCall(const SaveData& data);

    /// The NPC who came to the check point last; it stays named after the decision until the next one arrives.
    NPC* HeldNPC() const;
    engine::Object& CheckPoint() const { return *_checkPoint; }

private:
    void OnEnable() override;
    void Start() override;
    void OnReachDestination(NPC& npc, NPCNavigationTarget target);
    void OnLoadNPC(NPC& npc, const NPCLocationSaveData& location);
    engine::Routine UpdatePlayerDistanceRoutine();

    engine::Handle<engine::Object> _checkPoint;
    float _updateDistanceTimer = 0;
    float _closeDistance = 0;
    engine::Handle<NPC> _npc;
};

} // namespace sequora

#pragma once

#include "player/stations/mini_game.h"
#include "zones/zone_types.h"

namespace engine {
class Collider;
}

namespace sequora {

class NPC;

enum class NPCInspectionModeStates { Off, CallFromSequora, Active };

/// The station that every NPC carries. At the check point or the recheck point it opens the decision panel; in a
/// clean Sequora zone it offers to call the NPC back for another look.
class NPCInspection final : public MiniGame {
public:
    /// The player calls a held NPC back for another look.
    static inline engine::Event<sequora::NPC&> OnCallToRecheck;
    /// Nothing listens to it.
    static inline engine::Event<sequora::NPC&> OnPlayerLookAtMeOnCheckZone;

    static NPCInspection& Build(engine::Object& object, sequora::NPC& npc);

    NPCInspection() : MiniGame(MiniGames::Inspection) {}

    sequora::NPC& NPC() const { return *_npc; }
    NPCInspectionModeStates State() const { return _state; }
    /// The player's vision can find it where it waits in the Sequora zone.
    bool IsSeenInSequora() const;

    // Called by the NPC as its life goes on.

    void Create();
    /// It stands at the check point or the recheck point.
    void OnReachCheckZone();
    /// The decision was taken.
    void OnExitCheckZone() { _state = NPCInspectionModeStates::Off; }
    void OnEnterSequoraZone(bool isZoneContaminated);
    void AttackPlayer();
    void OnDeath();
    void SetZombieState() { _state = NPCInspectionModeStates::Off; }

    // Called by the player's vision and interaction.

    void OnPlayerLook() override;
    InteractionTypes GetInteractionType() const override;
    CursorIconTypes GetCursorIconType() const override;
    std::string GetCursorText() const override;
    bool TryToEnterMiniGame() override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void OnDecisionButtonClick(ZoneTypes zone);
    engine::Routine AskForInterstitial();

    engine::Handle<sequora::NPC> _npc;
    engine::Handle<engine::Collider> _sequoraZoneCollider;
    NPCInspectionModeStates _state = NPCInspectionModeStates::Off;
};

} // namespace sequora

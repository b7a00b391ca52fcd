#pragma once

#include "player/stations/mini_game_ui.h"
#include "zones/zone_types.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace sequora {

class NPC;
class Zone;

/// One way out of the check point, as the decision panel shows it.
struct DecisionOption {
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Text> Label;
    /// None for the chamber, which holds one at a time.
    engine::Handle<engine::Text> FreeSpace;
    engine::Handle<engine::Text> Warning;
    engine::Handle<engine::Object> TutorialFinger;
    engine::Handle<engine::Object> TutorialInfoPanel;
    engine::Handle<engine::Text> TutorialInfoText;
};

/// The decision panel of an inspection: the camp, the Sequora zone or the chamber, each while it has room. Its
/// buttons unlock a moment after each set-up, so that a hurried tap decides nothing.
class NPCInspectionUI final : public MiniGameUI {
public:
    /// With the zone that the NPC is sent to.
    static inline engine::Event<ZoneTypes> OnDecisionButtonClick;

    static constexpr float CooldownToEnableButtons = 1.25f;

    static NPCInspectionUI& Build(engine::Object& object);

    void SetNPC(NPC& npc);
    const DecisionOption& Option(ZoneTypes zone) const;

private:
    void OnEnable() override;
    void Start() override;

    void Setup();
    void ActivateDecisionState();
    bool CheckTutorialAccess(ZoneTypes zone, DecisionOption& option) const;
    void OnDecision(ZoneTypes zone);
    void OnEliminateNPC();
    DecisionOption& Option(ZoneTypes zone);
    static Zone* ZoneOf(ZoneTypes zone);

    DecisionOption _camp;
    DecisionOption _sequora;
    DecisionOption _elimination;
    engine::Handle<NPC> _npc;
    engine::Handle<engine::Text> _npcName;
    int _campLoad = 0;
    int _campSize = 0;
    int _sequoraLoad = 0;
    int _sequoraSize = 0;
};

} // namespace sequora

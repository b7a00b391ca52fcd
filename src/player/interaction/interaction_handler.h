#pragma once

#include "engine/scene/behaviour.h"
#include "player/interaction/cursor_icon_types.h"
#include "player/interaction/interaction_types.h"
#include "player/tools/tool_types.h"

#include <optional>

namespace sequora {

class InteractionView;
class NPC;
class Vision;
struct CurrencyData;

/// Holds the one action that the interaction button offers, and carries it out when the button is released.
class InteractionHandler final : public engine::Behaviour {
public:
    // The button went down, and came up. The hand tools act on these.
    static inline engine::Event<InteractionTypes> OnStartAction;
    static inline engine::Event<InteractionTypes> OnReleaseAction;

    /// With the crosshair's icon and its text.
    static inline engine::Event<CursorIconTypes, const std::string&> OnStartLookAtSomething;
    static inline engine::Event<> OnStopLookAtSomething;

    static inline engine::Event<> OnTryToGrab;
    static inline engine::Event<> OnTryToUngrab;

    void Init(InteractionView& view, Vision& vision);

    /// Offers the action, unless the tutorial forbids it or a consumable in hand takes its place.
    void SetInteractionType(InteractionTypes type);
    InteractionTypes CurrentType() const { return _currentInteractionType; }
    void SetPriceView(const CurrencyData& price);
    void SetPriceView(std::string_view text);
    void SetAdView(std::string_view postfix);

    /// False from entering a station until a second after leaving it: the button is ignored meanwhile.
    bool IsActive() const { return _isActive; }
    void ActivateInteraction();
    void DeactivateInteraction();

private:
    void OnEnable() override;
    void OnPressed(InteractionTypes type);
    void OnReleased(InteractionTypes type);
    void OnActivateToolType(ToolTypes type);
    void OnUpdateVisionNPC(NPC* npc);
    void OnUngrab();

    void AnnounceLook(InteractionTypes type) const;
    void TakeUpTool();
    std::optional<InteractionTypes> ConsumableAction() const;
    void CarryOut(InteractionTypes type);

    engine::Handle<Vision> _vision;
    engine::Handle<InteractionView> _interactionView;

    InteractionTypes _currentInteractionType = InteractionTypes::Empty;
    std::vector<InteractionTypes> _tutorialAllowedTypes;
    ToolTypes _lastToolType = ToolTypes::Scanner;
    /// The consumable that takes the button over. It follows the tool in hand, except at a station and under a body.
    std::optional<ToolTypes> _consumable;
    bool _isTutorial = false;
    bool _isActive = true;
    bool _isSprayConsumingActive = false;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/money/currency_data.h"
#include "player/interaction/cursor_icon_types.h"
#include "player/interaction/interaction_types.h"

#include <optional>

namespace engine {
class Outline;
}

namespace sequora {

struct TutorialStateSetting;

/// Base of what the player looks at and presses: buttons, symptoms, bags, clothes. The vision finds it through a
/// collider on Layers::Interactable, on its own object or below.
class Interactable : public engine::Behaviour {
public:
    InteractableTypes Type() const { return _type; }
    bool IsActive() const { return _isActive; }

    /// What stands under the crosshair; by default the text of "Cursor_" and the name of its type.
    virtual std::string GetCursorText() const;
    virtual InteractionTypes GetInteractionType() const { return InteractionTypes::Empty; }
    /// The crosshair's icon while it is looked at, where its kind asks for one (a symptom: Inspect until found).
    virtual CursorIconTypes GetCursorIconType() const { return CursorIconTypes::Active; }
    /// Whether it can be made out from the eye; a symptom is seen only from in front.
    virtual bool IsInView(const engine::Object& /*eye*/) const { return true; }
    /// What the interaction button shows as its cost.
    virtual std::optional<CurrencyData> GetPrice() const { return {}; }

    virtual void StartLooking() {}
    virtual void Interact() {}
    virtual void StopLooking() {}

    virtual void EnableOutline();
    virtual void DisableOutline();
    /// Switch both the collider and the outline.
    virtual void Enable();
    virtual void Disable();

protected:
    explicit Interactable(InteractableTypes type) : _type(type) {}

    /// An override must call this too.
    void OnEnable() override;
    /// Every step of the tutorial puts the outline out and keeps it out.
    virtual void OnUpdateTutorialState(const TutorialStateSetting& state);
    virtual void OnFinishTutorial() { _isOutlineBlockedByTutorial = false; }

    // Set by the template; see AddLookVolume. Either may be absent.
    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::Outline> _outline;

    bool _isActive = true;
    bool _isOutlineBlockedByTutorial = false;

private:
    InteractableTypes _type;
};

} // namespace sequora

#pragma once

#include "player/interaction/interactable.h"

namespace sequora {

struct SaveData;

/// The lever in front of the Sequora zone's wire. It can be pulled only while the zone has turned, and pulling it
/// clears the zone.
class ClearSequoraButton final : public Interactable {
public:
    static inline engine::Event<> OnClearSequora;

    static constexpr float ActiveAngle = -35;
    static constexpr float InactiveAngle = 35;

    /// On the level's SequoraLever anchor.
    static ClearSequoraButton& Build(engine::Object& object);

    ClearSequoraButton() : Interactable(InteractableTypes::ClearSequora) {}

    InteractionTypes GetInteractionType() const override {
        return _isActive ? InteractionTypes::ClearSequora : InteractionTypes::Empty;
    }
    void Interact() override;
    void Enable() override;
    void Disable() override;

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void OnUpdateTutorialState(const TutorialStateSetting& state) override;
    void OnFinishTutorial() override;

    engine::Handle<engine::Object> _buttonTransform;
    engine::Handle<engine::Object> _model;
    engine::Handle<engine::Object> _activeStateSignal;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "player/interaction/cursor_icon_types.h"
#include "player/interaction/interaction_types.h"
#include "player/stations/mini_games.h"

namespace engine {
class Outline;
class VirtualCamera;
} // namespace engine

namespace sequora {

class MiniGameSoundSystem;
class MiniGameUI;
struct TutorialStateSetting;

/// Base of every station: a place that the player steps up to and uses through a close-up view and a panel. The rest
/// of the game stands back between its two events. The vision finds it through a collider on Layers::MiniGame, on
/// its own object or below.
class MiniGame : public engine::Behaviour {
public:
    static inline engine::Event<MiniGames> OnStartMiniGame;
    static inline engine::Event<MiniGames> OnExitMiniGame;

    MiniGames Type() const { return _type; }
    /// The player is at the station.
    bool IsActive() const { return _isActive; }

    // While it is looked at

    /// Several times a second.
    virtual void OnPlayerLook() {}
    /// What the interaction button offers; by default what goes with the station's type.
    virtual InteractionTypes GetInteractionType() const;
    /// For the stations whose crosshair depends on more than the offered action: shop counters, camp stores, the
    /// laboratory and an inspection. The crosshair stays as it is while the text is empty.
    virtual std::string GetCursorText() const { return {}; }
    virtual CursorIconTypes GetCursorIconType() const { return CursorIconTypes::Active; }
    /// What the interaction button shows as the cost of the offered action.
    virtual std::string GetPriceText() const { return {}; }

    // Entering and leaving

    /// A station decides here, and admits the player with EnterMiniGameSetup. The base enters nothing.
    virtual bool TryToEnterMiniGame() { return !_isActive; }
    /// Raises OnExitMiniGame on every call, whether or not the station is in use.
    virtual void FinishMiniGame(bool needToActivateCollider, float timeToDestroySoundSystem);

    virtual void ActivateInteractionCollider();
    virtual void Activate() { ActivateInteractionCollider(); }
    virtual void EnableMiniGame() { ActivateInteractionCollider(); }
    void Deactivate();
    /// Hands the pointer to the panel; entering does this too.
    void PauseGame();

    virtual void EnableOutline();
    virtual void DisableOutline();

protected:
    explicit MiniGame(MiniGames type) : _type(type) {}

    /// For a template: the close-up view, from one point of the station's space towards another.
    void AddCloseUp(engine::Vec3 position, engine::Vec3 target, float fieldOfView = 55);

    /// An override must call this too.
    void OnEnable() override;
    /// An override calls this first, and then fills the panel.
    virtual void EnterMiniGameSetup();
    /// The panel's exit button. A station lets go of its panel here and calls FinishMiniGame.
    virtual void OnExitButtonClicked() {}
    virtual void OnUpdateTutorialState(const TutorialStateSetting& step);
    virtual void OnFinishTutorial();

    /// The open panel, as the class that the template builds.
    template <class Panel> Panel& UI() const { return dynamic_cast<Panel&>(*_ui); }

    // Set by the template; see AddCloseUp and AddLookVolume. Any may be absent.
    engine::Handle<engine::VirtualCamera> _camera;
    engine::Handle<engine::Collider> _interactionCollider;
    engine::Template<MiniGameUI> _miniGameUITemplate;
    engine::Template<MiniGameSoundSystem> _soundSystemTemplate;
    engine::Handle<engine::Outline> _outline;

    // Made anew for each use.
    engine::Handle<MiniGameUI> _ui;
    engine::Handle<MiniGameSoundSystem> _sound;

    bool _isActive = false;
    /// The outline is wanted, whether or not the tutorial allows it.
    bool _outlineStatus = false;
    bool _isOutlineBlockedByTutorial = false;

private:
    MiniGames _type;
    engine::Subscription _exitSubscription;
};

} // namespace sequora

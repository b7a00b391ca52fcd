#pragma once

#include "engine/scene/behaviour.h"
#include "player/stations/mini_games.h"

namespace engine {
class Group;
class Image;
} // namespace engine

namespace sequora {

/// The player's health bar on the HUD. It shows only while the player is hurt, and hides at a station.
class PlayerHealthPanel final : public engine::Behaviour {
public:
    static PlayerHealthPanel& Build(engine::Object& object);

    float LastHealthValue() const { return _lastHealthValue; }

private:
    void OnEnable() override;
    void Start() override;
    void OnUpdateHealth(float health);
    void OnStartMiniGame(MiniGames);
    void OnExitMiniGame(MiniGames) { OnUpdateHealth(_lastHealthValue); }

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Image> _filler;
    engine::Handle<engine::Object> _armorEffect;
    float _lastHealthValue = 1;
};

} // namespace sequora

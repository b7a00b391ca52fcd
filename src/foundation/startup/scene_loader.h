#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Builds the game scene behind the loading screen, and then lets it take over.
class SceneLoader final : public engine::Behaviour {
private:
    void OnEnable() override;
    static engine::Routine LoadGameScene();
};

} // namespace sequora

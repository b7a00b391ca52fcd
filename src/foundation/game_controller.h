#pragma once

#include "foundation/scene_names.h"
#include "foundation/singleton_behaviour.h"

namespace sequora {

/// The game scene's own manager: it announces that the scene has started, and leads to the scene's main parts.
class GameController final : public SingletonBehaviour<GameController> {
public:
    /// Once the whole scene is enabled. The save system answers by publishing the record.
    static inline engine::Event<SceneNames> OnLoadScene;
    /// The scene has begun to give way to the named one.
    static inline engine::Event<SceneNames> OnStartTransferLocation;

    SceneNames Scene() const { return _scene; }

private:
    void Start() override { OnLoadScene.Raise(_scene); }

    SceneNames _scene = SceneNames::Game;
};

} // namespace sequora

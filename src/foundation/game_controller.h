#pragma once

#include "foundation/scene_names.h"
#include "foundation/singleton_behaviour.h"

namespace sequora {

class BossFightHandler;
class CampZone;
class CheckZone;
class EliminationZone;
class InitUI;
class NPCManager;
class QueueSystem;
class SequoraRecheckZone;
class SequoraZone;

/// The main parts of the game scene, which the scene hands to its controller.
struct GameSceneParts {
    engine::Handle<InitUI> LoadingScreen;
    engine::Handle<NPCManager> NPCs;
    engine::Handle<QueueSystem> Queue;
    engine::Handle<CheckZone> Check;
    engine::Handle<SequoraRecheckZone> Recheck;
    engine::Handle<CampZone> Camp;
    engine::Handle<SequoraZone> Sequora;
    engine::Handle<EliminationZone> Elimination;
    engine::Handle<BossFightHandler> BossFight;
    /// Where a player who is stuck is put: at the post, and during a fight.
    engine::Handle<engine::Object> TeleportPoint;
    engine::Handle<engine::Object> ArenaTeleportPoint;
};

/// The game scene's own manager: it announces that the scene has started, and leads to the scene's main parts.
class GameController final : public SingletonBehaviour<GameController> {
public:
    /// Once the whole scene is enabled. The save system answers by publishing the record.
    static inline engine::Event<SceneNames> OnLoadScene;
    /// The scene has begun to give way to the named one.
    static inline engine::Event<SceneNames> OnStartTransferLocation;

    static GameController& Build(engine::Object& object, const GameSceneParts& parts);

    SceneNames Scene() const { return _scene; }
    engine::Handle<sequora::NPCManager> NPCManager() const { return _parts.NPCs; }
    engine::Handle<QueueSystem> QueueManager() const { return _parts.Queue; }
    engine::Handle<sequora::CheckZone> CheckZone() const { return _parts.Check; }
    engine::Handle<SequoraRecheckZone> SequoraCheckZone() const { return _parts.Recheck; }
    engine::Handle<sequora::CampZone> CampZone() const { return _parts.Camp; }
    engine::Handle<sequora::SequoraZone> SequoraZone() const { return _parts.Sequora; }
    engine::Handle<sequora::EliminationZone> EliminationZone() const { return _parts.Elimination; }
    engine::Handle<BossFightHandler> BossFight() const { return _parts.BossFight; }

    /// The arena's point during a fight, and the post's otherwise.
    engine::Object& GetTeleportPoint() const;

    /// Stations and windows call these around their use. A touch screen has no cursor, and on a desktop each panel
    /// frees it by itself, so there is nothing for them to do.
    void EnableCursor() {}
    void DisableCursor() {}

    /// Leaves for that scene behind the loading screen. A second call does nothing.
    void OnStartTransfer(SceneNames scene);

private:
    void AfterInit() override;
    void OnEnable() override;
    void Start() override;
    void ReadyToTransfer();

    SceneNames _scene = SceneNames::Game;
    GameSceneParts _parts;
    bool _isTransferActive = false;
};

} // namespace sequora

/*
 * Announces the scene's start and hands over to the next one in two steps. OnStartTransfer begins
 * a held load and brings up the loading screen; the event that the screen's class raises when
 * ready then lets the held scene activate after a delay.
 */
#include "foundation/game_controller.h"

#include "combat/fight/boss_fight_handler.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "foundation/global_constants.h"
#include "ui/loading/init_ui.h"

namespace sequora {

using engine::Scenes;
using engine::World;

GameController& GameController::Build(engine::Object& object, const GameSceneParts& parts) {
    GameController& controller = object.Add<GameController>();
    controller._parts = parts;
    return controller;
}

void GameController::AfterInit() {
    if (_parts.LoadingScreen) _parts.LoadingScreen->EnterGameScene();
}

void GameController::OnEnable() { Listen(InitUI::OnReadyToTransiteScene, &GameController::ReadyToTransfer); }

void GameController::Start() { OnLoadScene.Raise(_scene); }

engine::Object& GameController::GetTeleportPoint() const {
    // A scene without a fight handler counts as not fighting, so the ordinary point is used.
    const bool isFighting = _parts.BossFight && _parts.BossFight->IsBossFightActive();
    return isFighting ? *_parts.ArenaTeleportPoint : *_parts.TeleportPoint;
}

void GameController::OnStartTransfer(SceneNames scene) {
    // Sets the flag and tests its old value at once. Nothing here clears it, so each controller
    // starts one transfer at most.
    if (std::exchange(_isTransferActive, true)) return;
    World::Get<Scenes>().LoadHeld(engine::ToText(scene));
    _parts.LoadingScreen->ExitGameScene();
    OnStartTransferLocation.Raise(scene);
}

void GameController::ReadyToTransfer() {
    // This scene's managers stay registered to its last frame: it is destroyed before the next one wakes.
    Invoke("LoadScene", GlobalConstants::AnimationDuration10, [] { World::Get<Scenes>().AllowActivation(); });
}

} // namespace sequora

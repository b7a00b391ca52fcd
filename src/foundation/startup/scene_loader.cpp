/*
 * Waits for the agreement panel's ready event, then loads the game scene in two timed steps.
 */
#include "foundation/startup/scene_loader.h"

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "foundation/global_constants.h"
#include "foundation/scene_names.h"
#include "foundation/startup/agreement_ui.h"

namespace sequora {

void SceneLoader::OnEnable() {
    Listen(AgreementUI::OnReadyToLoadGame, [this] { StartRoutine(LoadGameScene()); });
}

engine::Routine SceneLoader::LoadGameScene() {
    auto& scenes = engine::World::Get<engine::Scenes>();
    co_await engine::Seconds(GlobalConstants::AnimationDuration20);
    // The scene is held back while it loads, so it cannot take over before AllowActivation, at
    // least the second wait later.
    scenes.LoadHeld(engine::ToText(SceneNames::Game));
    co_await engine::Seconds(GlobalConstants::AnimationDuration10);
    scenes.AllowActivation();
}

} // namespace sequora

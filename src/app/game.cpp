/*
 * Fills the world that is already current: it describes the application, installs the desktop
 * services, registers both scenes and asks for the first one.
 */
#include "app/game.h"

#include "engine/input/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "platform/desktop/desktop_services.h"
#include "scenes/game_scene.h"
#include "scenes/loading_scene.h"
#include "studio_module/self_instancing.h"
#include "ui/desktop/desktop_looks_kit.h"

using namespace engine;

namespace sequora {
namespace {

void DescribeApplication(std::string deviceLanguage) {
    Application& application = Application::Current();
    application.CompanyName = CompanyName;
    application.ProductName = ProductName;
    application.Identifier = "com.velquist.sequora";
    application.Version = "1.0.0.0";
    application.SystemLanguage = std::move(deviceLanguage);
}

} // namespace

void StartGame(std::string deviceLanguage) {
    // Tested before anything is installed, so a missing bake ends the start with a message that
    // names the folder and the remedy.
    if (!HasContent("strings"))
        throw FatalError("there is no baked content in " + World::Current().Options().ContentFolder.string() +
                         " (./play bakes it)");
    DescribeApplication(std::move(deviceLanguage));
    platform::InstallDesktopServices(std::make_shared<KitDesktopLooks>());

    Scenes& scenes = World::Get<Scenes>();
    // The builders and the hook are in place before Load, which picks its scene by the name
    // registered here.
    scenes.Register("Loading", BuildLoadingScene);
    scenes.Register("Game", BuildGameScene);
    scenes.AddLoadHook(studio::SelfInstancingBehaviour::CreateInstances);
    scenes.Load("Loading");
}

} // namespace sequora

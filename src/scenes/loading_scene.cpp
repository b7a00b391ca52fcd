/*
 * Populates the first scene by adding a row of child objects under the root: first the services
 * and managers, then the loading screen, the agreement window and the scene loader. The sequence
 * of AddChild calls is the wake order, so moving a line changes which system is ready when the
 * next one wakes. Nothing is awaited, so once the routine runs it creates the whole set in one go.
 */
#include "scenes/loading_scene.h"

#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "foundation/startup/agreement_ui.h"
#include "foundation/startup/initializer.h"
#include "foundation/startup/scene_loader.h"
#include "monetization/ads_system.h"
#include "monetization/iap.h"
#include "services/analytics_system.h"
#include "services/internet_connection_system.h"
#include "services/play_store_services_handler.h"
#include "services/publisher/startup.h"
#include "ui/loading/init_ui.h"

using namespace engine;

namespace sequora {

Routine BuildLoadingScene(Handle<Object> root) {
    // They wake in this order: the services start before anything can ask for an ad, and the language and the
    // record come before whatever reads them.
    root->AddChild("PublisherStartup").Add<publisher::Startup>();
    root->AddChild("Initializer").Add<Initializer>();
    root->AddChild("SaveSystem").Add<SaveSystem>();
    root->AddChild("Settings").Add<Settings>();
    SoundSystem::Build(root->AddChild("SoundSystem"));
    VibrateSystem::Build(root->AddChild("VibrateSystem"));
    AdsSystem::Build(root->AddChild("AdsSystem"));
    IAP::Build(root->AddChild("IAP"));
    root->AddChild("AnalyticsSystem").Add<AnalyticsSystem>();
    PlayStoreServicesHandler::Build(root->AddChild("PlayStoreServicesHandler"));
    InternetConnectionSystem::Build(root->AddChild("InternetConnectionSystem"));

    // Built ahead of the agreement window because AgreementUI::Build takes a reference to it.
    InitUI& loadingScreen = InitUI::Build(root->AddChild("InitUI"));
    AgreementUI::Build(root->AddChild("AgreementUI"), loadingScreen);
    root->AddChild("SceneLoader").Add<SceneLoader>();
    // No step suspends; the co_return is what makes this function a coroutine.
    co_return;
}

} // namespace sequora

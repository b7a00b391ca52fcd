/*
 * Brings the services up in a fixed order, and does nothing when the ads are already initialized,
 * so waking a second time starts no second connectivity routine.
 */
#include "services/publisher/startup.h"

#include "engine/storage/settings.h"
#include "services/publisher/ads.h"
#include "services/publisher/analytics.h"
#include "services/publisher/network.h"
#include "services/publisher/routine_runner.h"
#include "services/publisher/settings.h"

namespace sequora::publisher {

void Startup::OnLoad() {
    if (Ads::IsInitialized()) return;
    const Settings& settings = engine::LoadSettings<Settings>(Settings::AssetName);
    Ads::Initialize(settings.Ads);
    // After the ads, whose provider it listens to.
    Analytics::Initialize(settings.Analytics);
    // The routine takes the address by value, so it holds its own copy for as long as it runs.
    RoutineRunner::Run(Network::CheckConnectionRoutine(settings.ConnectivityAddress));
}

} // namespace sequora::publisher

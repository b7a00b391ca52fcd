/*
 * Keeps one flag on the world's Network module, written by an endless routine and read by
 * HasConnection together with the device's own reachability.
 */
#include "services/publisher/network.h"

#include "platform/http.h"
#include "services/publisher/ads.h"

namespace sequora::publisher {

bool Network::HasConnection() {
    return platform::Http::Current().IsNetworkReachable() && engine::World::Get<Network>()._hasConnection;
}

engine::Routine Network::CheckConnectionRoutine(std::string address) {
    while (true) {
        // Read anew on each pass, and used both as time-out and as pause: at 10, a check that
        // times out is followed by the next about 20 seconds after it began.
        const int cooldown = Ads::Settings().PingNetworkCooldown;
        if (!address.empty()) {
            const platform::HttpCall call = platform::Http::Current().Send(
                {.Method = platform::HttpMethod::Head, .Url = address, .TimeoutSeconds = static_cast<float>(cooldown)});
            // By reference: this compiler destroys a by-value capture of an awaited temporary twice.
            co_await engine::Until([&call] { return call.IsDone(); });
            engine::World::Get<Network>()._hasConnection = call.Response().IsSuccess();
        }
        co_await engine::RealSeconds(static_cast<float>(cooldown));
    }
}

} // namespace sequora::publisher

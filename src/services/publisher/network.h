#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/world.h"

#include <string>

namespace sequora::publisher {

/// Whether the internet can be reached, from a HEAD request sent now and then to an address that answers 204.
class Network final : public engine::Module {
public:
    /// The device reaches some network, and the last check succeeded; true until a check has failed.
    static bool HasConnection();
    /// Endless: checks every PingNetworkCooldown seconds of real time. With no address it sends nothing and the
    /// connection is taken to be there.
    static engine::Routine CheckConnectionRoutine(std::string address);

private:
    bool _hasConnection = true;
};

} // namespace sequora::publisher

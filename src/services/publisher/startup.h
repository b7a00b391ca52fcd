#pragma once

#include "engine/scene/behaviour.h"

namespace sequora::publisher {

/// Starts the services before the first scene: the ads, the analytics, then the connectivity check. The loading scene
/// puts it first, so that it wakes before any manager asks for an ad.
class Startup final : public engine::Behaviour {
public:
    static void OnLoad();

private:
    void Awake() override { OnLoad(); }
};

} // namespace sequora::publisher

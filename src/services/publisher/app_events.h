#pragma once

#include "engine/scene/behaviour.h"

namespace sequora::publisher {

/// Turns the application's pause and focus, and each frame, into events for the services. The relay object is made
/// by the first subscription and outlives scenes.
class AppEvents final : public engine::Behaviour {
public:
    // Each makes sure that the relay exists; a Subscription that ends needs no relay.
    static engine::Event<bool>& OnPause();
    static engine::Event<bool>& OnFocus();
    /// With the frame's scaled time step.
    static engine::Event<float>& OnUpdate();

    static void CheckInstance();

private:
    void OnEnable() override;
    void Update() override;

    static inline engine::Event<bool> _onPause;
    static inline engine::Event<bool> _onFocus;
    static inline engine::Event<float> _onUpdate;
    static inline engine::Handle<AppEvents> _instance;
};

} // namespace sequora::publisher

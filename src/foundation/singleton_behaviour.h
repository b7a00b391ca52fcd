#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// Base of a manager that is reached from anywhere as `T::Instance()`. The first one to wake registers itself;
/// a later one destroys its own object.
template <class T> class SingletonBehaviour : public engine::Behaviour {
public:
    /// Empty before the manager has woken and once it has been destroyed.
    static engine::Handle<T> Instance() { return _instance; }
    /// Lets the next manager of this type register while the present one still lives.
    static void ClearInstance() { _instance = nullptr; }

protected:
    /// The manager's own start-up, run once after it has registered. The base moves it to the top of its scene.
    virtual void AfterInit() { Owner().Detach(); }

private:
    void Awake() final {
        if (_instance) {
            // Destruction waits for the end of the frame, and until then the duplicate must hear no events.
            SetEnabled(false);
            Owner().Destroy();
            return;
        }
        _instance = static_cast<T&>(*this);
        AfterInit();
    }

    static inline engine::Handle<T> _instance;
};

/// A manager that wakes in the loading scene and lives for the whole run.
template <class T> class SingletonBehaviourDontDestroy : public SingletonBehaviour<T> {
protected:
    /// An override must call this too.
    void AfterInit() override { this->Owner().KeepAcrossScenes(); }
};

} // namespace sequora

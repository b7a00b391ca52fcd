#pragma once

#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

#include <deque>
#include <vector>

namespace sequora::studio {

/// Something that a scene update service drives.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool isActive) = 0;
    virtual void OnPhysicsUpdate() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
};

class ISceneUpdateService {
public:
    virtual ~ISceneUpdateService() = default;

    engine::Event<> OnPhysicsUpdateEvent;
    engine::Event<> OnUpdateEvent;
    engine::Event<> OnLateUpdateEvent;

    virtual void AddUpdatableObject(IUpdatable& value) = 0;
    virtual void RemoveUpdatableObject(IUpdatable& value) = 0;
};

/// Calls its updatables once a physics step, once a frame and once a late update, so that many objects are driven
/// from one place. Additions and removals wait until the end of the next late update, so the list being walked
/// never changes under the walk.
class SceneUpdateService final : public engine::Behaviour, public ISceneUpdateService {
public:
    /// Once only, and not while it already waits.
    void AddUpdatableObject(IUpdatable& value) override;
    /// Only one that is registered or waiting to be.
    void RemoveUpdatableObject(IUpdatable& value) override;

    int UpdatableObjectCount() const { return updatableObjectCount; }

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void Walk(void (IUpdatable::*call)());
    void ApplyQueues();

    std::vector<IUpdatable*> allUpdatableObjects;
    std::deque<IUpdatable*> queueToAddUpdate;
    std::deque<IUpdatable*> queueToRemoveUpdate;
    int updatableObjectCount = 0;
};

/// A component base for updatables; it does not register itself.
class UpdatableObject : public engine::Behaviour, public IUpdatable {
public:
    bool IsActive() const override { return isActive; }
    void SetActive(bool active) override { isActive = active; }
    void OnUpdate() override {}
    void OnPhysicsUpdate() override {}
    void OnLateUpdate() override {}

private:
    bool isActive = true;
};

} // namespace sequora::studio

/*
 * Drives registered updatables through the physics, frame and late updates, raising the matching
 * event after each walk. Adding and removing only fill two queues, which ApplyQueues empties at
 * the end of LateUpdate. The service stores plain pointers and owns nothing, so an object must
 * stay alive until its removal has been applied.
 */
#include "studio_module/scene_update_service.h"

#include <algorithm>

namespace sequora::studio {
namespace {

template <class List> bool Holds(const List& list, const IUpdatable* value) {
    return std::ranges::find(list, value) != list.end();
}

} // namespace

void SceneUpdateService::AddUpdatableObject(IUpdatable& value) {
    if (!Holds(allUpdatableObjects, &value) && !Holds(queueToAddUpdate, &value)) queueToAddUpdate.push_back(&value);
}

void SceneUpdateService::RemoveUpdatableObject(IUpdatable& value) {
    const bool isKnown = Holds(allUpdatableObjects, &value) || Holds(queueToAddUpdate, &value);
    if (isKnown && !Holds(queueToRemoveUpdate, &value)) queueToRemoveUpdate.push_back(&value);
}

void SceneUpdateService::FixedUpdate() {
    Walk(&IUpdatable::OnPhysicsUpdate);
    OnPhysicsUpdateEvent.Raise();
}

void SceneUpdateService::Update() {
    Walk(&IUpdatable::OnUpdate);
    OnUpdateEvent.Raise();
}

void SceneUpdateService::LateUpdate() {
    Walk(&IUpdatable::OnLateUpdate);
    OnLateUpdateEvent.Raise();
    // Comes after the event, so that changes requested by its handlers take effect in this same
    // late update.
    ApplyQueues();
}

void SceneUpdateService::Walk(void (IUpdatable::*call)()) {
    for (int index = 0; index < updatableObjectCount; ++index)
        if (IUpdatable* updatable = allUpdatableObjects[index]; updatable->IsActive()) (updatable->*call)();
}

void SceneUpdateService::ApplyQueues() {
    // Removals go first: an object still waiting to be added is taken out of that queue and so
    // never enters the list.
    for (IUpdatable* removed : queueToRemoveUpdate) {
        if (const auto found = std::ranges::find(allUpdatableObjects, removed); found != allUpdatableObjects.end())
            allUpdatableObjects.erase(found);
        else if (const auto waiting = std::ranges::find(queueToAddUpdate, removed); waiting != queueToAddUpdate.end())
            queueToAddUpdate.erase(waiting);
    }
    queueToRemoveUpdate.clear();
    allUpdatableObjects.insert(allUpdatableObjects.end(), queueToAddUpdate.begin(), queueToAddUpdate.end());
    queueToAddUpdate.clear();
    updatableObjectCount = static_cast<int>(allUpdatableObjects.size());
}

} // namespace sequora::studio

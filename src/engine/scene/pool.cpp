/*
 * Shelves released objects by template name and hands the last one shelved back first. Enrol marks
 * a freshly built tree, Release switches it off and stores a handle, and Reuse restores its parent
 * and pose but leaves activation to Spawn. Shelved objects stay owned by the scene tree, so a
 * handle may be empty by the time Reuse looks.
 */
#include "engine/scene/pool.h"

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

#include <unordered_map>

namespace engine {
namespace {

/// Marks the root of a pooled tree, and remembers how the template left it.
struct Pooled final : Behaviour {
    std::string TemplateName;
    // Spawn casts this back to its own T, so a template name must stand for one product type.
    void* Product = nullptr;
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale;
    bool IsReleased = false;
};

struct Shelves final : Module {
    std::unordered_map<std::string, std::vector<Handle<Pooled>>> ByTemplate;
};

} // namespace

void Pool::Release(Object& object) {
    Pooled* pooled = object.Get<Pooled>();
    if (!pooled) return object.Destroy();
    // Flagged before SetActive, so a disable hook that releases the object again returns here.
    if (std::exchange(pooled->IsReleased, true)) return;
    pooled->CancelAllInvokes();
    object.SetActive(false);
    object.EndLifeOfTree();
    if (World::Current().IsEnding()) return;
    // Leaves a parent that might be destroyed; the world pose is not kept because Reuse sets the
    // pose anew.
    object.SetParent(World::Current().SceneRoot(), Keep::LocalPose);
    World::Get<Shelves>().ByTemplate[pooled->TemplateName].emplace_back(pooled);
}

void Pool::Release(Object& object, float seconds) {
    // A timer set now could fire in the object's next life.
    if (IsReleased(object)) return;
    Behaviour* timer = object.Get<Pooled>();
    if (!timer) timer = &object.Add<Behaviour>();
    timer->Invoke("Release", seconds, [timer] { Release(timer->Owner()); });
}

bool Pool::IsReleased(const Object& object) {
    const Pooled* pooled = object.Get<Pooled>();
    return pooled && pooled->IsReleased;
}

Object* Pool::Reuse(const std::string& name, const Placement& placement) {
    std::vector<Handle<Pooled>>& shelf = World::Get<Shelves>().ByTemplate[name];
    while (!shelf.empty()) {
        Pooled* pooled = shelf.back().Get();
        shelf.pop_back();
        // Already popped, so a dead or doomed entry is dropped for good.
        if (!pooled || pooled->Owner().IsDoomed()) continue;
        pooled->IsReleased = false;
        Object& object = pooled->Owner();
        object.SetParent(placement.Parent ? *placement.Parent : World::Current().SceneRoot(), Keep::LocalPose);
        object.SetLocalPose(pooled->Position, pooled->Rotation);
        object.SetLocalScale(pooled->Scale);
        return &object;
    }
    return nullptr;
}

void Pool::Enrol(Object& object, const std::string& name, void* product) {
    Pooled& pooled = object.Add<Pooled>();
    pooled.TemplateName = name;
    pooled.Product = product;
    pooled.Position = object.LocalPosition();
    pooled.Rotation = object.LocalRotation();
    pooled.Scale = object.LocalScale();
}

void* Pool::ProductOf(const Object& object) { return object.Get<Pooled>()->Product; }

} // namespace engine

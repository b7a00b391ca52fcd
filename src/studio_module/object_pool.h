#pragma once

#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "studio_module/self_instancing.h"

#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace sequora::studio {

/// A component that goes back to its first state when its clone is handed out again.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void ResetSettings() = 0;
};

/// Hands out clones of templates, preferring one that was returned to a new one. A template is a recipe, or a clone
/// that the pool made, which stands for its recipe.
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    /// At its place as it was: a new clone where the recipe puts it, a reused one where it was returned.
    virtual engine::Object& GetFromPool(const TemplateObject& prototype, engine::Object* parent = nullptr) = 0;
    virtual engine::Object& GetFromPool(const TemplateObject& prototype, engine::Vec3 position, engine::Quat rotation,
                                        engine::Object* parent = nullptr) = 0;
    /// Null if `prototype` is neither a clone of the pool nor a template that it knows.
    virtual engine::Object* GetFromPool(engine::Object& prototype, engine::Object* parent = nullptr) = 0;
    virtual engine::Object* GetFromPool(engine::Object& prototype, engine::Vec3 position, engine::Quat rotation,
                                        engine::Object* parent = nullptr) = 0;
    /// Deactivates it; a clone that was handed out waits under its template's container.
    virtual void ReturnToPool(engine::Object& clone) = 0;
};

/// The module's pool of reusable clones. Clones of one template wait deactivated under a container of their own,
/// below the pool, and come out in the order they went in.
class ObjectPool final : public SelfInstancingSingleton<ObjectPool>, public IObjectPool {
public:
    STUDIO_REFLECTED(ObjectPool)

    engine::Object& GetFromPool(const TemplateObject& prototype, engine::Object* parent = nullptr) override;
    engine::Object& GetFromPool(const TemplateObject& prototype, engine::Vec3 position, engine::Quat rotation,
                                engine::Object* parent = nullptr) override;
    engine::Object* GetFromPool(engine::Object& prototype, engine::Object* parent = nullptr) override;
    engine::Object* GetFromPool(engine::Object& prototype, engine::Vec3 position, engine::Quat rotation,
                                engine::Object* parent = nullptr) override;
    void ReturnToPool(engine::Object& clone) override;

    /// The component of type T on a clone's own object, at the world origin unless placed, with a scale of one.
    /// Null if the clone has none: the clone then stays taken, inactive and without a parent.
    template <class T>
    T* GetFromPool(const TemplateObject& prototype, engine::Vec3 position = {}, engine::Quat rotation = {1, 0, 0, 0},
                   engine::Object* parent = nullptr);
    template <class T> void ReturnToPool(T* clone) {
        if (clone) ReturnToPool(clone->Owner());
    }

    /// The last id handed to a template; -1 before the first.
    int IdCounter() const { return idCounter; }

private:
    struct PoolContainer {
        engine::Handle<engine::Object> PooledObject;
        std::map<std::type_index, engine::Handle<engine::Behaviour>> entityDictionary;
        std::vector<engine::Handle<engine::Behaviour>> resettables;

        template <class T> bool TryGetEntity(T*& entity);
    };
    struct PoolCollection {
        engine::Handle<engine::Object> ParentContainer;
        std::vector<PoolContainer> PassiveList;
        std::vector<PoolContainer> ActiveList;
        TemplateObject Recipe;
    };

    int GetIdentifier(const TemplateObject& recipe);
    int GetIdentifier(engine::Object& object);
    PoolCollection& GetCollection(int id);
    engine::Object& CreateParentContainer(int id);
    PoolContainer& Take(int id);
    void TryRemovePassiveContainer(PoolCollection& collection, std::optional<PoolContainer>& taken);
    PoolContainer InstantiateCloneContainer(int id, PoolCollection& collection);
    static void ResetAll(PoolContainer& container);
    static void Place(engine::Object& clone, engine::Object* parent);

    /// Every recipe used as a template, by name, and every object used as one or made as a clone.
    std::map<std::string, int> templateIdentifiers;
    std::unordered_map<engine::Object*, std::pair<engine::Handle<engine::Object>, int>> identifiers;
    std::map<int, PoolCollection> clones;
    int idCounter = -1;
};

template <class T> bool ObjectPool::PoolContainer::TryGetEntity(T*& entity) {
    const auto found = entityDictionary.find(typeid(T));
    if (found != entityDictionary.end()) {
        entity = dynamic_cast<T*>(found->second.Get());
        return entity != nullptr;
    }
    entity = PooledObject->template Get<T>();
    entityDictionary[typeid(T)] =
        entity ? engine::Handle<engine::Behaviour>(*entity) : engine::Handle<engine::Behaviour>();
    return entity != nullptr;
}

template <class T>
T* ObjectPool::GetFromPool(const TemplateObject& prototype, engine::Vec3 position, engine::Quat rotation,
                           engine::Object* parent) {
    PoolContainer& container = Take(GetIdentifier(prototype));
    T* entity = nullptr;
    if (!container.TryGetEntity(entity)) return nullptr;
    engine::Object& clone = entity->Owner();
    Place(clone, parent);
    clone.SetPose(position, rotation);
    clone.SetLocalScale(engine::Vec3(1));
    clone.SetActive(true);
    return entity;
}

} // namespace sequora::studio

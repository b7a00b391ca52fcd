/*
 * Recycles objects by template id. A recipe gets its id by name, an object by address, and both
 * kinds draw on one counter and one map of collections. Take moves an entry from the passive list,
 * or a newly built one, to the active list and leaves the clone inactive and detached; the
 * GetFromPool overloads then place and activate it. ReturnToPool moves the entry back, so each
 * clone is built and searched for resettable components just once.
 */
#include "studio_module/object_pool.h"

#include "engine/core/log.h"

using namespace engine;

namespace sequora::studio {

Object& ObjectPool::GetFromPool(const TemplateObject& prototype, Object* parent) {
    Object& clone = *Take(GetIdentifier(prototype)).PooledObject;
    Place(clone, parent);
    clone.SetActive(true);
    return clone;
}

Object& ObjectPool::GetFromPool(const TemplateObject& prototype, Vec3 position, Quat rotation, Object* parent) {
    Object& clone = *Take(GetIdentifier(prototype)).PooledObject;
    Place(clone, parent);
    clone.SetPose(position, rotation);
    clone.SetActive(true);
    return clone;
}

Object* ObjectPool::GetFromPool(Object& prototype, Object* parent) {
    const int id = GetIdentifier(prototype);
    // GetIdentifier gives even an unknown object an id, so the id proves nothing. Without a recipe
    // or a waiting clone, Take would have nothing to build from.
    if (!GetCollection(id).Recipe && GetCollection(id).PassiveList.empty()) {
        log::Error("{} is not a template of the pool, and it cannot be copied", prototype.Name());
        return nullptr;
    }
    Object& clone = *Take(id).PooledObject;
    Place(clone, parent);
    clone.SetActive(true);
    return &clone;
}

Object* ObjectPool::GetFromPool(Object& prototype, Vec3 position, Quat rotation, Object* parent) {
    Object* clone = GetFromPool(prototype, parent);
    if (clone) clone->SetPose(position, rotation);
    return clone;
}

void ObjectPool::ReturnToPool(Object& clone) {
    clone.SetActive(false);
    PoolCollection& collection = GetCollection(GetIdentifier(clone));
    const auto found = std::ranges::find_if(collection.ActiveList,
                                            [&](const PoolContainer& entry) { return entry.PooledObject == &clone; });
    // An object the pool did not hand out, or one returned twice, ends here: deactivated, but not
    // listed as waiting a second time.
    if (found == collection.ActiveList.end()) return;
    collection.PassiveList.push_back(std::move(*found));
    collection.ActiveList.erase(found);
    clone.SetParent(*collection.ParentContainer, Keep::WorldPose);
}

int ObjectPool::GetIdentifier(const TemplateObject& recipe) {
    // The counter rises only when the name is new: the first recipe gets 0, a second name 1, and
    // the first name again still 0.
    const auto [entry, isNew] = templateIdentifiers.try_emplace(recipe.Name, idCounter + 1);
    if (isNew) ++idCounter;
    PoolCollection& collection = GetCollection(entry->second);
    if (!collection.Recipe) collection.Recipe = recipe;
    return entry->second;
}

int ObjectPool::GetIdentifier(Object& object) {
    const auto found = identifiers.find(&object);
    // An address can be reused after its object is destroyed. The handle must still refer to this
    // object, or it would inherit a stranger's id.
    if (found != identifiers.end() && found->second.first == &object) return found->second.second;
    identifiers[&object] = {Handle<Object>(object), ++idCounter};
    return idCounter;
}

ObjectPool::PoolCollection& ObjectPool::GetCollection(int id) {
    const auto found = clones.find(id);
    if (found != clones.end()) return found->second;
    PoolCollection& collection = clones[id];
    collection.ParentContainer = CreateParentContainer(id);
    return collection;
}

Object& ObjectPool::CreateParentContainer(int id) {
    Object& container = Owner().AddChild("Container " + std::to_string(id));
    container.SetLocalPose({0, 0, 0}, {1, 0, 0, 0});
    container.SetLocalScale(Vec3(1));
    return container;
}

// The reference points into ActiveList, a vector, so use it before another take or return changes
// that list. New clones are reset as well as reused ones, while still inactive.
ObjectPool::PoolContainer& ObjectPool::Take(int id) {
    PoolCollection& collection = GetCollection(id);
    std::optional<PoolContainer> taken;
    TryRemovePassiveContainer(collection, taken);
    if (!taken) taken = InstantiateCloneContainer(id, collection);
    ResetAll(*taken);
    PoolContainer& entry = collection.ActiveList.emplace_back(std::move(*taken));
    entry.PooledObject->Detach();
    return entry;
}

void ObjectPool::TryRemovePassiveContainer(PoolCollection& collection, std::optional<PoolContainer>& taken) {
    // A waiting clone may have been destroyed by somebody else: it is dropped, not handed out.
    while (!collection.PassiveList.empty() && !taken) {
        // Oldest first: with A, B and C waiting and A destroyed, A is dropped, B is taken and C
        // stays. If none is usable, `taken` stays empty and Take builds a clone.
        PoolContainer front = std::move(collection.PassiveList.front());
        collection.PassiveList.erase(collection.PassiveList.begin());
        if (front.PooledObject && !front.PooledObject->IsDoomed()) taken = std::move(front);
    }
}

ObjectPool::PoolContainer ObjectPool::InstantiateCloneContainer(int id, PoolCollection& collection) {
    Object& clone = engine::detail::CreateInactive(collection.Recipe.Name, {});
    collection.Recipe.Build(clone);
    clone.SetName(collection.Recipe.Name);
    // Filed under the template's id, so ReturnToPool finds the right collection and the clone can
    // itself serve as a prototype.
    identifiers[&clone] = {Handle<Object>(clone), id};
    PoolContainer container{.PooledObject = clone};
    clone.ForEachInTree([&](Object& part) {
        for (int index = 0; index < part.BehaviourCount(); ++index)
            if (dynamic_cast<IResettable*>(&part.BehaviourAt(index)))
                container.resettables.emplace_back(part.BehaviourAt(index));
    });
    return container;
}

void ObjectPool::ResetAll(PoolContainer& container) {
    // A component destroyed since the clone was built yields null and is skipped. The reference
    // cast holds because only IResettable components were collected.
    for (const auto& resettable : container.resettables)
        if (auto* behaviour = resettable.Get()) dynamic_cast<IResettable&>(*behaviour).ResetSettings();
}

void ObjectPool::Place(Object& clone, Object* parent) {
    if (parent)
        clone.SetParent(*parent, Keep::WorldPose);
    else
        clone.Detach();
}

} // namespace sequora::studio

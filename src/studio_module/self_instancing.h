#pragma once

#include "engine/scene/behaviour.h"
#include "studio_module/asset_singleton.h"
#include "studio_module/reflected.h"
#include "studio_module/serializable_dictionary.h"
#include "studio_module/type_registry.h"

#include <memory>
#include <typeindex>

namespace sequora::studio {

/// A service of the module that makes itself: before the first scene, the module's load hook gives every concrete
/// kind of it one live instance, initializes it at once and launches it a frame later. What fails on the way is
/// shown in the developer log window, and the other services go on.
class SelfInstancingBehaviour : public engine::Behaviour, public Reflected {
public:
    /// The texts of what failed at start-up. The log window shows this very list, later additions too.
    static const std::shared_ptr<std::vector<std::string>>& preloadLogs();

    virtual bool ShouldCreateSelfInstanceAutomatically() const { return true; }
    virtual bool ShouldBeCreatedFromTemplate() const { return false; }
    virtual void Initialize() {}
    virtual void OnLaunch() {}

    /// Its object has no children.
    bool IsEmptyObject() const { return Owner().ChildCount() == 0; }
    /// What SelfInstancingTemplates holds for its own type; empty if nothing.
    TemplateObject Template() const { return GetTemplate(GetType()); }
    void Launch();

    /// The load hook.
    static void CreateInstances();
    /// The one live instance to use for the type: one that is already running, or a new one; null if the type does
    /// not want one.
    static SelfInstancingBehaviour* CreateSelfInstance(const TypeInfo& type);
    template <class T> static T* CreateSelfInstance();
    /// A new object named after the type, with one new component of it.
    static engine::Object& CreateEmpty(const TypeInfo& type);
    static TemplateObject GetTemplate(const TypeInfo& type);
    /// The instance on a clone of its template, which replaces this one's object; null without a template.
    SelfInstancingBehaviour* TryInstantiateTemplate();
    static void CreateLogsOutput();

protected:
    /// Waits a frame, then calls OnLaunch, unless the object has gone or been switched off by then.
    engine::Routine DeferredLaunch();
};

namespace detail {
/// The registered instance of each singleton type, class-wide.
struct SingletonInstances final : engine::Module {
    std::map<std::type_index, engine::Handle<SelfInstancingBehaviour>> ByType;
};
void ReportSecondSingleton(SelfInstancingBehaviour& second);
} // namespace detail

/// A service with one registered instance per type, which lasts across scenes. A second one that is initialized
/// is reported and destroyed.
template <class T> class SelfInstancingSingleton : public SelfInstancingBehaviour {
public:
    /// Null before Initialize, and once it is destroyed.
    static T* Instance() {
        auto& instances = engine::World::Get<detail::SingletonInstances>().ByType;
        const auto found = instances.find(typeid(T));
        return found == instances.end() ? nullptr : static_cast<T*>(found->second.Get());
    }

    bool ShouldCreateSelfInstanceAutomatically() const override { return true; }
    void Initialize() override {
        SelfInstancingBehaviour::Initialize();
        if (Instance()) {
            detail::ReportSecondSingleton(*this);
            return;
        }
        engine::World::Get<detail::SingletonInstances>().ByType[typeid(T)] =
            engine::Handle<SelfInstancingBehaviour>(*this);
        Owner().KeepAcrossScenes();
    }

protected:
    /// What a service that goes on after the registration asks: this one is the instance.
    bool IsRegistered() const { return Instance() == this; }
};

/// Which template each type is cloned from, by the type's full name.
class SelfInstancingTemplates final : public AssetSingleton<SelfInstancingTemplates> {
public:
    STUDIO_REFLECTED(SelfInstancingTemplates)

    bool ContainsKey(const std::string& key) const { return templatesSet.ContainsKey(key); }
    void Add(const std::string& typeName, TemplateObject recipe) { templatesSet.Add(typeName, std::move(recipe)); }
    void Set(const std::string& typeName, TemplateObject recipe) { templatesSet.Set(typeName, std::move(recipe)); }
    bool Remove(const std::string& typeName) { return templatesSet.Remove(typeName); }
    bool TryGetValue(const std::string& typeName, TemplateObject& recipe) const {
        return templatesSet.TryGetValue(typeName, recipe);
    }

    /// {"templatesSet": {"Full.Type.Name": "TemplateName"}}, the names being those of StudioResources.
    void ReadFrom(const engine::JsonIn& in);

private:
    SerializableDictionary<std::string, TemplateObject> templatesSet;
};

template <class T> T* SelfInstancingBehaviour::CreateSelfInstance() {
    SelfInstancingBehaviour* instance = CreateSelfInstance(TypeRegistry::Current().Of<T>());
    if (instance && !dynamic_cast<T*>(instance)) throw std::bad_cast();
    return static_cast<T*>(instance);
}

} // namespace sequora::studio

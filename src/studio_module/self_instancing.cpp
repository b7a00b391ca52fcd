/*
 * Starts the services that create themselves. CreateInstances goes through the registered
 * implementations, takes a running instance or makes one, possibly from a template, then
 * initializes it and launches it, with OnLaunch following a frame later. An exception ends only
 * that service's start; its text goes to the log and to a shared list, which an on-screen output
 * receives if it is not empty.
 */
#include "studio_module/self_instancing.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "studio_module/extensions.h"
#include "studio_module/gui_logs.h"

#include <cxxabi.h>

using namespace engine;

namespace sequora::studio {
namespace {

struct PreloadLogs final : Module {
    std::shared_ptr<std::vector<std::string>> Texts = std::make_shared<std::vector<std::string>>();
};

// Gives the dynamic type's readable name. The demangler allocates with malloc, hence std::free as
// the deleter; if it fails, the raw name is used.
std::string KindOf(const std::exception& fault) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(fault).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(fault).name();
}

/// The fault's kind and message, and where it came from, as a developer reads it.
std::string Describe(const std::exception& fault, const TypeInfo& type, std::string_view step) {
    return fmt::format("{}: {}\n  at {}.{}", KindOf(fault), fault.what(), type.FullName, step);
}

// Searches both the scene's and the persistent objects. Inactive and doomed ones are passed over,
// so they do not prevent a new instance.
SelfInstancingBehaviour* FindRunning(const TypeInfo& type) {
    World& world = World::Current();
    for (Object* root : {&world.SceneRoot(), &world.PersistentRoot()})
        for (const auto& behaviour : root->GetAllInChildren<SelfInstancingBehaviour>())
            if (behaviour->Owner().IsActive() && !behaviour->Owner().IsDoomed() && type.IsInstance(*behaviour))
                return behaviour.Get();
    return nullptr;
}

} // namespace

const std::shared_ptr<std::vector<std::string>>& SelfInstancingBehaviour::preloadLogs() {
    return World::Get<PreloadLogs>().Texts;
}

void SelfInstancingBehaviour::Launch() { StartRoutine(DeferredLaunch()); }

void SelfInstancingBehaviour::CreateInstances() {
    const TypeInfo& base = TypeRegistry::Current().Of<SelfInstancingBehaviour>();
    for (const TypeInfo* type : Extensions::GetImplementations(base)) {
        // The services raise what they cannot do; here, one service at a time, is where that stops, so that the
        // others still start and the developer sees what went wrong.
        std::string_view step = "CreateSelfInstance";
        try {
            SelfInstancingBehaviour* instance = CreateSelfInstance(*type);
            if (!instance) continue;
            // Updated before each call, so that the catch block can name the one that threw.
            step = "Initialize";
            instance->Initialize();
            step = "Launch";
            // Initialize may have destroyed its own object; such an instance is not launched.
            if (!instance->Owner().IsDoomed()) instance->Launch();
        } catch (const std::exception& fault) {
            const std::string text = Describe(fault, *type, step);
            log::Warning("{}", text);
            preloadLogs()->push_back(text);
        }
    }
    if (!preloadLogs()->empty()) CreateLogsOutput();
}

// The questions about automatic creation and templates are put to an instance, so the object is
// made first and destroyed again if the answer is no. Without a template, that plain instance
// stays in use.
SelfInstancingBehaviour* SelfInstancingBehaviour::CreateSelfInstance(const TypeInfo& type) {
    if (SelfInstancingBehaviour* running = FindRunning(type)) return running;
    Object& object = CreateEmpty(type);
    auto* instance = object.Get<SelfInstancingBehaviour>();
    if (!instance->ShouldCreateSelfInstanceAutomatically()) {
        object.Destroy();
        return nullptr;
    }
    if (!instance->ShouldBeCreatedFromTemplate()) return instance;
    SelfInstancingBehaviour* cloned = instance->TryInstantiateTemplate();
    return cloned ? cloned : instance;
}

Object& SelfInstancingBehaviour::CreateEmpty(const TypeInfo& type) {
    Object& object = Object::Create(type.Name);
    type.AddTo(object);
    return object;
}

TemplateObject SelfInstancingBehaviour::GetTemplate(const TypeInfo& type) {
    TemplateObject found;
    SelfInstancingTemplates::Instance().TryGetValue(type.FullName, found);
    return found;
}

// On success the clone replaces this object, which is doomed on return, so the caller must go on
// with the returned pointer. Without a template nothing is touched.
SelfInstancingBehaviour* SelfInstancingBehaviour::TryInstantiateTemplate() {
    const TemplateObject recipe = Template();
    if (!recipe) return nullptr;
    Object& clone = Instantiate(recipe);
    Owner().Destroy();
    return clone.GetInChildren<SelfInstancingBehaviour>();
}

void SelfInstancingBehaviour::CreateLogsOutput() {
    Object& object = Object::Create("GUI Logs Output");
    // Keeps the startup messages on display when the scene changes.
    object.KeepAcrossScenes();
    object.Add<GUILogs>().SetMessages(preloadLogs());
}

Routine SelfInstancingBehaviour::DeferredLaunch() {
    // The wait lets the loop in CreateInstances finish, so OnLaunch runs after the other services
    // have had their Initialize call.
    co_await NextFrame();
    OnLaunch();
}

void detail::ReportSecondSingleton(SelfInstancingBehaviour& second) {
    log::Error("Singleton {} already exists!", second.GetType().FullName);
    // Destroys the whole object, not just the component; the first singleton is left as it is.
    second.Owner().Destroy();
}

// Expects one member, templatesSet, that maps type names to template names. Names are resolved
// while reading, so an unknown template is reported at its own place in the JSON and gets no
// entry.
void SelfInstancingTemplates::ReadFrom(const JsonIn& in) {
    in.ForEachMember([&](const std::string& field, const JsonIn& set) {
        if (field != "templatesSet") {
            set.Fail("is not a known field");
            return;
        }
        set.ForEachMember([&](const std::string& typeName, const JsonIn& name) {
            std::string templateName;
            name.Read(templateName);
            if (const TemplateObject* recipe = StudioResources::Current().FindTemplate(templateName))
                templatesSet.Add(typeName, *recipe);
            else
                name.Fail("names no template");
        });
    });
}

} // namespace sequora::studio

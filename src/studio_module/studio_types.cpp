#include "studio_module/auto_references/auto_references_manager.h"
#include "studio_module/auto_references/references_map.h"
#include "studio_module/example_data.h"
#include "studio_module/object_pool.h"
#include "studio_module/performance/performance_analytics.h"
#include "studio_module/tooltips/tooltips.h"
#include "studio_module/tutorial/tutorial.h"
#include "studio_module/type_description.h"
#include "studio_module/version_handler.h"

namespace sequora::studio {

// The order of the services here is the order in which the load hook makes them: the pool and the version come
// first, since they need nothing; the tutorial controller and the injector follow; the metrics and the tooltips last.
void RegisterStudioTypes(TypeRegistry& registry) {
    const auto add = [&]<class T>(std::type_identity<T>, TypeSpec spec) -> const TypeInfo& {
        return registry.Add(Describe<T>(std::move(spec)));
    };
    const TypeInfo& behaviour =
        add(std::type_identity<SelfInstancingBehaviour>{}, {.FullName = "Module.General.SelfInstancingBehaviour"});
    const TypeInfo& asset = add(std::type_identity<AssetSingleton<>>{}, {.FullName = "Module.General.AssetSingleton"});
    const TypeInfo& pool =
        add(std::type_identity<IObjectPool>{}, {.FullName = "Module.General.IObjectPool", .IsInterface = true});

    add(std::type_identity<ObjectPool>{},
        {.FullName = "Module.General.ObjectPool", .Base = &behaviour, .Interfaces = {&pool}});
    add(std::type_identity<VersionHandler>{},
        {.FullName = "Module.General.VersionHandler.VersionHandler", .Base = &behaviour});
    add(std::type_identity<TutorialController>{},
        {.FullName = "Module.General.TutorialSystem.TutorialController", .Base = &behaviour});
    add(std::type_identity<AutoReferencesManager>{},
        {.FullName = "Module.General.AutoReferences.AutoReferencesManager", .Base = &behaviour});
    add(std::type_identity<PerformanceAnalytics>{},
        {.FullName = "Module.General.Analytics.Performance.PerformanceAnalytics", .Base = &behaviour});
    add(std::type_identity<tooltips::Tooltips>{}, {.FullName = "Module.General.Tooltips.Tooltips", .Base = &behaviour});

    add(std::type_identity<SelfInstancingTemplates>{},
        {.FullName = "Module.General.SelfInstancingTemplates", .Base = &asset});
    add(std::type_identity<VersionHandlerSettings>{},
        {.FullName = "Module.General.VersionHandler.VersionHandlerSettings", .Base = &asset});
    add(std::type_identity<TutorialSettings>{},
        {.FullName = "Module.General.TutorialSystem.TutorialSettings", .Base = &asset});
    add(std::type_identity<TutorialBehavior>{}, {.FullName = "Module.General.TutorialSystem.TutorialBehavior"});
    add(std::type_identity<TutorialStage>{}, {.FullName = "Module.General.TutorialSystem.TutorialStage"});
    add(std::type_identity<tooltips::TooltipsSettings>{},
        {.FullName = "Module.General.Tooltips.TooltipsSettings", .Base = &asset});
    add(std::type_identity<ReferencesMapContainer>{},
        {.FullName = "Module.General.AutoReferences.ReferencesMapContainer", .Base = &asset});
    add(std::type_identity<AssetReferencesContextContainer>{},
        {.FullName = "Module.General.AutoReferences.AssetReferencesContextContainer", .Base = &asset});
    add(std::type_identity<AssetReferencesContext>{},
        {.FullName = "Module.General.AutoReferences.AssetReferencesContext"});
    add(std::type_identity<ReferencesMap>{}, {.FullName = "Module.General.AutoReferences.ReferencesMap"});

    const TypeInfo& data =
        add(std::type_identity<DataSaveHolderData>{}, {.FullName = "Module.General.DataSaveHolderData"});
    add(std::type_identity<ExampleDataRecord>{}, {.FullName = "Module.General.ExampleData.Data", .Base = &data});
}

void RegisterStudioResources(StudioResources& resources) {
    resources.AddTemplate({"AutoReferencesManager", [](engine::Object& object) -> engine::Object& {
                               AutoReferencesManager::Build(object);
                               return object;
                           }});
    resources.AddTemplate({"Tooltip", [](engine::Object& object) -> engine::Object& {
                               tooltips::Tooltip::Build(object, {});
                               return object;
                           }});
}

} // namespace sequora::studio

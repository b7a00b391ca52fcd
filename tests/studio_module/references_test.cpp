#include "studio_module/auto_references/auto_references_manager.h"
#include "studio_module/type_description.h"
#include "support/world_test.h"

namespace sequora::studio {
namespace {

using namespace engine;
using testing::ElementsAre;

/// What is offered.
class Tool : public Behaviour, public Reflected {
public:
    STUDIO_REFLECTED(Tool)
};
class Hammer final : public Tool {
public:
    STUDIO_REFLECTED(Hammer)
};

/// What wants references.
class Workbench final : public Behaviour, public Reflected {
public:
    STUDIO_REFLECTED(Workbench)
    Handle<Tool> tool;
    std::vector<Handle<Tool>> rack;
    SerializableList<Handle<Tool>> shelf;
    Handle<Hammer> hammer;
    int legs = 4;
};

class StudioReferences : public WorldTest {
protected:
    StudioReferences() {
        TypeRegistry& registry = TypeRegistry::Current();
        toolType = &registry.Add(Describe<Tool>({.FullName = "Tests.Tool", .ModuleName = "Tests"}));
        hammerType =
            &registry.Add(Describe<Hammer>({.FullName = "Tests.Hammer", .ModuleName = "Tests", .Base = toolType}));
        TypeInfo bench = Describe<Workbench>({.FullName = "Tests.Workbench", .ModuleName = "Tests"});
        TypeInfo& benchType = registry.Add(std::move(bench));
        benchType.Fields = {Member(registry, "tool", &Workbench::tool), Member(registry, "rack", &Workbench::rack),
                            Member(registry, "shelf", &Workbench::shelf),
                            Member(registry, "hammer", &Workbench::hammer), Member(registry, "legs", &Workbench::legs)};
    }

    SceneReferencesContext& Context(const std::string& name) {
        Object& object = Object::Create(name);
        object.SetActive(false);
        return object.Add<SceneReferencesContext>();
    }
    static void Offer(SceneReferencesContext& context, Reflected& source, Tracked& life, const TypeInfo& as) {
        context.sources.push_back({ObjectRef{Handle<Tracked>(life), &source}, {&as}});
    }
    static void Want(SceneReferencesContext& context, Workbench& bench, std::vector<std::string> fields) {
        SerializedTarget target;
        target.targetObject = ObjectRef::To(bench);
        target.fieldPaths = std::move(fields);
        context.targets.push_back(std::move(target));
    }
    AutoReferencesManager& StartManager() {
        AutoReferencesManager& manager = Object::Create("Manager").Add<AutoReferencesManager>();
        manager.Initialize();
        return manager;
    }

    const TypeInfo* toolType = nullptr;
    const TypeInfo* hammerType = nullptr;
    Workbench& bench = Make<Workbench>();
};

TEST_F(StudioReferences, AReferenceTakesTheFirstSourceAndTheNextWhenThatOneLeaves) {
    StartManager();
    Hammer& first = Make<Hammer>();
    Tool& second = Make<Tool>();
    SceneReferencesContext& a = Context("A");
    SceneReferencesContext& b = Context("B");
    SceneReferencesContext& targets = Context("Targets");
    Offer(a, first, first, *toolType);
    Offer(b, second, second, *toolType);
    Want(targets, bench, {"tool", "rack", "shelf", "hammer"});
    for (auto* context : {&a, &b, &targets}) context->Owner().SetActive(true);

    EXPECT_EQ(bench.tool.Get(), &first);
    EXPECT_EQ(bench.rack.size(), 2u);
    EXPECT_EQ(bench.shelf.size(), 2u);
    EXPECT_EQ(bench.hammer.Get(), nullptr) << "nothing was offered as a hammer";

    a.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(bench.tool.Get(), &second);
    b.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(bench.tool.Get(), nullptr);
    EXPECT_TRUE(bench.rack.empty());
}

TEST_F(StudioReferences, ACollectionTakesOnlyWhatIsOfItsType) {
    SceneReferencesContext& context = Context("Context");
    Tool& plain = Make<Tool>();
    Hammer& hammer = Make<Hammer>();
    Offer(context, plain, plain, *hammerType);
    Offer(context, hammer, hammer, *hammerType);
    Want(context, bench, {"hammer", "tool"});
    context.Owner().SetActive(true);
    StartManager();
    EXPECT_EQ(bench.hammer.Get(), nullptr) << "the first offered as a hammer is none";
    EXPECT_EQ(bench.tool.Get(), nullptr) << "a tool offered only as a hammer is not offered as a tool";
}

TEST_F(StudioReferences, AValueMemberIsAnErrorThatStopsThePass) {
    StartManager();
    Tool& tool = Make<Tool>();
    SceneReferencesContext& context = Context("Context");
    Offer(context, tool, tool, *toolType);
    Want(context, bench, {"tool", "legs", "rack"});
    context.Owner().SetActive(true);
    EXPECT_EQ(TakeErrors().size(), 1u) << "the registration's listener reports it";
    EXPECT_EQ(bench.tool.Get(), &tool);
    EXPECT_TRUE(bench.rack.empty()) << "the members after the value are not filled";
}

TEST_F(StudioReferences, ATargetThatIsGoneIsPassedOverAndLeavesWithItsContext) {
    AutoReferencesManager& manager = StartManager();
    Tool& tool = Make<Tool>();
    Workbench& doomed = Make<Workbench>();
    SceneReferencesContext& context = Context("Context");
    Offer(context, tool, tool, *toolType);
    Want(context, doomed, {"tool"});
    Want(context, bench, {"tool"});
    context.Owner().SetActive(true);
    EXPECT_EQ(manager.TargetCount(), 2);
    doomed.Owner().Destroy();
    RunFrames();
    manager.FillObjects();
    context.Owner().Destroy();
    RunFrames();
    EXPECT_EQ(manager.TargetCount(), 0);
}

TEST_F(StudioReferences, ATypeIsStoredByItsFullAndModuleName) {
    const SerializedType manager(TypeRegistry::Current().Of<AutoReferencesManager>());
    EXPECT_EQ(manager.SerializedName(), "Module.General.AutoReferences.AutoReferencesManager, Module.General");
    EXPECT_EQ(manager.ToString(), "Module.General.AutoReferences.AutoReferencesManager");
    const SerializedType empty("");
    EXPECT_EQ(empty.Type(), nullptr);
    EXPECT_EQ(empty.ToString(), "(None)");
    SerializedType stored;
    stored.serializedName = "Tests.Tool, Tests";
    stored.OnAfterDeserialize();
    EXPECT_EQ(stored.Type(), toolType);
    stored.serializedName = "Tests.Gone, Tests";
    EXPECT_THROW(stored.OnAfterDeserialize(), std::invalid_argument);

    // An instance of a generic interface names its arguments.
    TypeRegistry& registry = TypeRegistry::Current();
    const TypeInfo& holder = registry.Add(
        Describe<Tool>({.FullName = "Tests.IHolder`1", .ModuleName = "Tests", .IsInterface = true, .IsGeneric = true}));
    const TypeInfo& ofHammer = registry.Add(Describe<Tool>({.FullName = "Tests.IHolder`1[Tests.Hammer]",
                                                            .ModuleName = "Tests",
                                                            .IsInterface = true,
                                                            .GenericDefinition = &holder,
                                                            .GenericArguments = {hammerType}}));
    TypeInfo rack = Describe<Workbench>({.FullName = "Tests.Rack", .ModuleName = "Tests", .Interfaces = {&ofHammer}});
    std::vector<const TypeInfo*> arguments;
    EXPECT_TRUE(ServiceUtility::ValidateGenericType(holder, rack, arguments));
    EXPECT_THAT(arguments, ElementsAre(hammerType));
    EXPECT_FALSE(ServiceUtility::ValidateGenericType(holder, *toolType, arguments));
    std::vector<const TypeInfo*> invoked;
    ServiceUtility::AutoGenericInvoke(bench, holder,
                                      [&](const TypeInfo& argument, Reflected&) { invoked.push_back(&argument); });
    EXPECT_TRUE(invoked.empty()) << "a workbench holds nothing";

    std::vector<std::string> actual{"x", "y", "z"};
    std::string diary;
    ServiceUtility::SortValues(
        actual, {"y", "w"}, [&](const std::string& item) { diary += "new " + item + " "; },
        [&](const std::string& item) { diary += "delete " + item + " "; });
    EXPECT_EQ(diary, "new w delete x delete z ");
    EXPECT_THAT(actual, ElementsAre("y", "w"));
}

} // namespace
} // namespace sequora::studio

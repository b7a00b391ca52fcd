/*
 * Checks records kept as JSON in the preferences and the handling of a changed application
 * version. A stored record carries a type name that is looked up in the type registry, and reading
 * refuses names that do not fit the kind asked for. The version handler compares the running
 * version with the last saved one and runs the handlers whose comparer matches the direction.
 * Preferences, registry and handler settings are shared, so the tests depend on what was written
 * to them earlier.
 */
#include "engine/input/application.h"
#include "engine/storage/preferences.h"
#include "studio_module/custom_prefs.h"
#include "studio_module/example_data.h"
#include "studio_module/type_description.h"
#include "studio_module/version_handler.h"
#include "support/world_test.h"

#include <nlohmann/json.hpp>

namespace sequora::studio {
namespace {

using namespace engine;
using testing::ElementsAre;

class StudioRecords : public WorldTest {
protected:
    static Json Stored(const std::string& key) { return Json::parse(Preferences::Current().GetString(key)); }
};

TEST_F(StudioRecords, AFirstHolderStoresANewRecordWithItsTypeName) {
    // Making the holder is enough to write the default record; no setter has been called yet.
    ExampleData data;
    const Json stored = Stored("TestKey");
    EXPECT_EQ(stored["$type"], "Module.General.ExampleData.Data, Module.General");
    EXPECT_EQ(stored["health"], 0);
    EXPECT_TRUE(stored["name"].is_null());
    EXPECT_TRUE(stored["listStrings"].empty());
    data.SetName("Mira");
    // A second holder reads the stored record, which shows that SetName saves at once.
    ExampleData again;
    EXPECT_EQ(again.Name(), "Mira");
}

TEST_F(StudioRecords, AnOlderPlainEntryIsTakenOverOnlyWhenThereIsNoRecord) {
    Preferences::Current().SetInt("Health", 42);
    // With no record under TestKey, the plain Health entry supplies the value, and the new record
    // is stored with it.
    EXPECT_EQ(ExampleData().Health(), 42);
    EXPECT_EQ(Stored("TestKey")["health"], 42);

    Preferences::Current().SetString("TestKey",
                                     R"({"$type": "Module.General.ExampleData.Data, Module.General", "health": 7})");
    // The plain 42 is still there, but an existing record takes precedence.
    EXPECT_EQ(ExampleData().Health(), 7);
}

TEST_F(StudioRecords, NothingStoredReadsAsNoneAndStoresNothing) {
    EXPECT_EQ(CustomPrefs::GetObjectValue<ExampleDataRecord>("Nothing"), nullptr);
    // Reading a missing key must not create it, or it would later look like a stored record.
    EXPECT_FALSE(Preferences::Current().HasKey("Nothing"));
}

TEST_F(StudioRecords, AStoredTypeNameMayChooseOnlyARegisteredTypeOfTheKindAskedFor) {
    // The type name comes from stored text, so it may not pick just any class. Each entry fails at
    // a different point, and all end in the same exception.
    const std::string asked[] = {
        R"({"$type": "Module.General.ObjectPool, Module.General"})", // registered, but no record
        R"({"$type": "Module.General.VersionHandler.VersionHandlerSettings, Module.General"})", // not a record of it
        R"({"$type": "std::filesystem::path, Somewhere"})",                                     // not registered
        R"({"health": 3})",                                                                     // no type at all
        "not json",
    };
    for (const std::string& text : asked) {
        Preferences::Current().SetString("TestKey", text);
        EXPECT_THROW(CustomPrefs::GetObjectValue<ExampleDataRecord>("TestKey"), JsonReaderError) << text;
    }
}

class StudioVersion : public WorldTest {
protected:
    StudioVersion() {
        Application::Current().ProductName = "Sequora";
        // The settings are a single shared instance, so handlers left by another test would run
        // here as well.
        VersionHandlerSettings::Instance().handlers.clear();
    }

    /// A handler that counts its runs.
    class CountingHandler final : public Asset, public IVersionChangeHandler {
    public:
        STUDIO_REFLECTED(CountingHandler)
        explicit CountingHandler(VersionComparer comparer = VersionComparer::None) : comparer(comparer) {}
        VersionComparer GetVersionComparer() const override { return comparer; }
        void Execute(VersionChangeInfo info) override { runs.push_back(info); }
        VersionComparer comparer;
        std::vector<VersionChangeInfo> runs;
    };

    std::vector<std::shared_ptr<CountingHandler>> AddHandlers(std::initializer_list<VersionComparer> comparers) {
        TypeRegistry& registry = TypeRegistry::Current();
        // The registry outlasts one call, so the type is added only if it is not there yet.
        if (!registry.FindNative(typeid(CountingHandler)))
            registry.Add(Describe<CountingHandler>({.FullName = "Tests.CountingHandler", .ModuleName = "Tests"}));
        std::vector<std::shared_ptr<CountingHandler>> handlers;
        for (VersionComparer comparer : comparers) {
            handlers.push_back(std::make_shared<CountingHandler>(comparer));
            // The settings and the returned list share ownership of each handler, so a test can
            // read the runs of the very object that was executed.
            VersionHandlerSettings::Instance().handlers.push_back(handlers.back());
        }
        return handlers;
    }

    // Plays one launch of the game. The version is saved after it has been handled; saved before,
    // it would compare equal to itself and no handler would run.
    static void Start(const std::string& version) {
        Application::Current().Version = version;
        VersionHandler::HandleVersion();
        VersionHandler::SetLastVersion(version);
    }
    static int Runs(const std::shared_ptr<CountingHandler>& handler) { return static_cast<int>(handler->runs.size()); }
};

TEST(StudioVersionNumbers, HaveThreeDigitsAPart) {
    // Each part gets three digits: 1.2.3 is 1 × 1,000,000 + 2 × 1,000 + 3 = 1,002,003. A fourth
    // part is dropped, a part that is no number counts as 0, and spaces or a plus sign are
    // accepted. Empty text is 0.
    const std::pair<const char*, int> cases[] = {{"1.2.3", 1002003},       {"10.20.300", 10020300},
                                                 {"1.2.3.4", 1002003},     {"1.2.x", 1002000},
                                                 {"1000.0.0", 1000000000}, {"", 0},
                                                 {" 1 .+2. 3", 1002003},   {"0.0.0", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(VersionHandler::AppVersionToInt(text), number) << text;
    // Two parts are too few, 3000.0.0 would be 3,000,000,000 and exceed the int maximum of
    // 2,147,483,647, and a negative part is refused.
    for (const char* text : {"1.2", "3000.0.0", "1.-2.3"})
        EXPECT_THROW(VersionHandler::AppVersionToInt(text), VersionFormatError) << text;
}

TEST_F(StudioVersion, AChangeRunsTheHandlersThatItsDirectionCallsFor) {
    const auto handlers = AddHandlers(
        {VersionComparer::NotEqual, VersionComparer::Greater, VersionComparer::Less, VersionComparer::Always});
    Start("1.3.0");
    EXPECT_EQ(VersionHandler::GetVersionComparisonResult(), VersionComparisonResult::Upgrade);
    // Still 0 although Start has saved 1.3.0: this is the number that the launch was compared
    // with, and nothing was stored before it.
    EXPECT_EQ(VersionHandler::LastVersionNumber(), 0);
    // An upgrade runs NotEqual, Greater and Always once each, and Less not at all.
    EXPECT_EQ(Runs(handlers[0]) + Runs(handlers[1]) + Runs(handlers[2]) + Runs(handlers[3]), 3);
    EXPECT_EQ(Runs(handlers[2]), 0);

    Start("1.3.0");
    EXPECT_EQ(VersionHandler::GetVersionComparisonResult(), VersionComparisonResult::Same);
    EXPECT_EQ(Runs(handlers[3]), 1) << "not even Always runs without a change";

    // 1,002,009 is below 1,003,000, so this is a downgrade. NotEqual and Always reach their second
    // run, Less its first, and Greater stays at 1.
    Start("1.2.9");
    EXPECT_EQ(VersionHandler::GetVersionComparisonResult(), VersionComparisonResult::Downgrade);
    EXPECT_EQ(Runs(handlers[0]), 2);
    EXPECT_EQ(Runs(handlers[1]), 1);
    EXPECT_EQ(Runs(handlers[2]), 1);
    EXPECT_EQ(Runs(handlers[3]), 2);
    // The key is the product name set in the fixture followed by _VERSION.
    EXPECT_EQ(Preferences::Current().GetString("Sequora_VERSION"), "1.2.9");
}

TEST_F(StudioVersion, AFourthPartMakesNoChangeAndAHandlerWithoutAComparerIsReported) {
    VersionHandler::SetLastVersion("1.2.3.7");
    const auto handlers = AddHandlers({VersionComparer::None, VersionComparer::Always});
    Start("1.2.3");
    EXPECT_EQ(VersionHandler::GetVersionComparisonResult(), VersionComparisonResult::Same);
    Start("1.2.4");
    // The handler is named by the full name it was registered under. The single error also shows
    // that the unchanged launch before reported nothing.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Game Version Processor <b>Tests.CountingHandler</b> has <b>None</b> comparer!"));
    EXPECT_EQ(Runs(handlers[1]), 1) << "the next handler still runs";
}

} // namespace
} // namespace sequora::studio

/*
 * Checks that the texts for professions, symptoms, thoughts and names exist, and that random names
 * and phrases do not come back too soon. The first two tests use the content that the fixture's
 * world provides. The last writes its own small name lists to a temporary folder and builds a
 * world on them, to see when a language falls back on English.
 */
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "npc/health/symptoms_list.h"
#include "npc/identity/names_settings.h"
#include "npc/identity/npc_thought_settings.h"
#include "npc/npc_info_save_data.h"
#include "playtest/temporary_folder.h"
#include "support/world_test.h"

#include <fstream>
#include <set>

namespace sequora {
namespace {

using NPCTextsTest = WorldTest;

TEST_F(NPCTextsTest, EveryTextThatPeopleSayOrBearIsWritten) {
    using engine::Localization;
    for (const NPCProffesionTypes profession : engine::EnumValues<NPCProffesionTypes>)
        EXPECT_FALSE(NPCInfoSaveData{.Profession = profession}.GetProfessionAsString().empty())
            << engine::EnumName(profession);
    for (const SymptomTypes kind : engine::EnumValues<SymptomTypes>) {
        EXPECT_TRUE(Localization::HasKey(SymptomsList::Load().GetSpecificSymptom(kind)->Localization))
            << engine::EnumName(kind);
        // The key is built from the enum value, so a new symptom needs its own thought text as
        // well as its catalogue entry before this passes.
        EXPECT_TRUE(Localization::HasKey(engine::Format("NPC_Thought_EnterCheck_Symptom_{0}", kind)))
            << engine::EnumName(kind);
    }
    const NPCThoughtSO& thoughts = NPCThoughtSO::Load();
    // Texts are numbered from 1 up to and including AmountOf, so raising an amount without writing
    // the text, or leaving a gap in the numbers, fails here.
    for (const ThoughtFamilies family : engine::EnumValues<ThoughtFamilies>)
        for (int number = 1; number <= thoughts.AmountOf(family); ++number)
            EXPECT_TRUE(Localization::HasKey(engine::Format("{0}_{1}_{2}_{3}", thoughts.BasePrefix,
                                                            thoughts.PrefixOf(family), thoughts.RandomPrefix, number)))
                << engine::EnumName(family) << " " << number;
    // Just number 30 is looked up; it stands for the whole run as long as the names are numbered
    // without gaps.
    for (const NPCGenderStates gender : engine::EnumValues<NPCGenderStates>)
        for (const std::string_view pattern : {"NPC_Name_{0}_{1}", "NPC_Surname_{0}_{1}"})
            EXPECT_TRUE(Localization::HasKey(engine::Format(pattern, gender, 30))) << "at least 30 of " << pattern;
}

TEST_F(NPCTextsTest, NobodySharesANameWithTheLastSevenAndPhrasesWaitFiveTurns) {
    NamesSettingsSO& names = engine::World::Get<NamesSettingsSO>();
    std::vector<NameEntity> drawn;
    for (int person = 0; person < 60; ++person) drawn.push_back(names.GetRandomName(NPCGenderStates::Female));
    // Each draw is compared with up to seven before it: draw 9 with 2 to 8, draw 3 with 0 to 2.
    // The test on index matters because 3 - 7 would wrap round in an unsigned type and the inner
    // loop would silently compare nothing.
    for (std::size_t index = 0; index < drawn.size(); ++index)
        for (std::size_t before = index >= 7 ? index - 7 : 0; before < index; ++before)
            EXPECT_FALSE(drawn[index].IsEqual(drawn[before])) << drawn[index].Name << " " << drawn[index].Surname;

    NPCThoughts& thoughts = engine::World::Get<NPCThoughts>();
    std::vector<std::string> said;
    for (int turn = 0; turn < 40; ++turn) said.push_back(thoughts.GetRandomThought(ThoughtFamilies::ExitToCamp));
    for (std::size_t index = 0; index < said.size(); ++index)
        for (std::size_t before = index >= 5 ? index - 5 : 0; before < index; ++before)
            EXPECT_NE(said[index], said[before]);
    EXPECT_EQ(thoughts.GetRandomExitCheckZoneThought(ZoneTypes::Queue), "") << "nothing to say on the way nowhere";
}

TEST(NPCNames, ALanguagesOwnListIsNeverEkedOutWithEnglishNames) {
    // Declared before the world, so the folder outlives it: locals are destroyed in reverse order.
    const playtest::TemporaryFolder content;
    const auto write = [&](const std::string& language, std::string_view text) {
        // The folders come first because ofstream does not create them. The stream is a temporary,
        // so the file is closed and fully written when the statement ends.
        std::filesystem::create_directories(content.Path() / "strings" / language);
        std::ofstream(content.Path() / "strings" / language / "npc_names.json") << text;
    };
    write("English", R"({"NPC_Name_Male_1": "John", "NPC_Name_Male_2": "Mark", "NPC_Name_Male_3": "Paul",
                         "NPC_Surname_Male_1": "Smith", "NPC_Surname_Male_2": "Brown", "NPC_Surname_Male_3": "Hill",
                         "NPC_Name_Female_1": "Anne", "NPC_Surname_Female_1": "Lee"})");
    // Polish has two male names against three in English, and no female ones. Filling up the list
    // key by key would let "Paul" or "Hill" through as the third.
    write("Polish", R"({"NPC_Name_Male_1": "Jan", "NPC_Name_Male_2": "Piotr",
                        "NPC_Surname_Male_1": "Nowak", "NPC_Surname_Male_2": "Kowalski"})");
    engine::World world({.ContentFolder = content.Path(), .DataFolder = content.Path()});
    engine::Localization::SetLanguage("Polish");

    std::set<std::string> names;
    std::set<std::string> surnames;
    // Two names and two surnames make four pairs, fewer than the seven people kept apart above, so
    // the draw must accept repeats here. The exact sets also require both Polish entries to turn
    // up in 40 draws.
    for (int person = 0; person < 40; ++person) {
        const NameEntity drawn = engine::World::Get<NamesSettingsSO>().GetRandomName(NPCGenderStates::Male);
        names.insert(drawn.Name);
        surnames.insert(drawn.Surname);
    }
    EXPECT_EQ(names, (std::set<std::string>{"Jan", "Piotr"}));
    EXPECT_EQ(surnames, (std::set<std::string>{"Nowak", "Kowalski"}));
    // English holds one female name and one surname, so the result is fixed without a seed.
    const NameEntity woman = engine::World::Get<NamesSettingsSO>().GetRandomName(NPCGenderStates::Female);
    EXPECT_EQ(woman.Name + " " + woman.Surname, "Anne Lee") << "a language with no list at all takes English's";
}

} // namespace
} // namespace sequora

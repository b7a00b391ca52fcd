// The game started on a thousand damaged copies of real saves: it must start and play each time, with the good
// save where one is left, or else with what can be read of the damaged one. Part of the endurance runs
// (./test --long).
#include "app/program.h"
#include "app/saved_games.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "playtest/temporary_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace app_test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::ordered_json;

/// Numbers that a careless reader would trust: sizes, counts, indices and amounts far out of their range.
const std::vector<json> HugeNumbers = {
    2147483647, -2147483648, 9223372036854775807LL, -1, -1000000, 1000000000, 4294967296LL, 1e38, -1e38,
    1e300,      0.5,         3.4028235e38};
const std::vector<json> OtherTypes = {nullptr, true, "", "junk", json::array(), json::object(), json::array({1, 2, 3}),
                                      0,       7.5};

template <class List> int Size(const List& list) { return static_cast<int>(std::size(list)); }

/// Every value in the tree, as JSON pointers.
void CollectPointers(const json& value, const json::json_pointer& here, std::vector<json::json_pointer>& pointers) {
    pointers.push_back(here);
    if (value.is_object())
        for (auto member = value.begin(); member != value.end(); ++member)
            CollectPointers(member.value(), here / member.key(), pointers);
    if (value.is_array())
        for (std::size_t index = 0; index < value.size(); ++index)
            CollectPointers(value[index], here / index, pointers);
}

/// Damage of one kind, drawn at random: flipped bits, a cut, junk, or a record with a field deleted, shuffled,
/// mistyped or made huge.
class Damage {
public:
    explicit Damage(std::uint64_t seed) : _random(seed) {}

    std::string Apply(const std::string& text, std::string& description) {
        switch (_random.Range(0, 9)) {
        case 0: return FlipBits(text, description);
        case 1: return Cut(text, description);
        case 2: return Junk(text, description);
        case 3: description = "empty"; return "";
        default: return ChangeRecord(text, description);
        }
    }

private:
    std::string FlipBits(std::string text, std::string& description) {
        const int flips = _random.Range(1, 9);
        for (int flip = 0; flip < flips; ++flip)
            text[_random.Range(0, Size(text))] ^= static_cast<char>(1 << _random.Range(0, 8));
        description = std::to_string(flips) + " bits flipped";
        return text;
    }

    std::string Cut(const std::string& text, std::string& description) {
        const int length = _random.Range(0, Size(text));
        description = "cut at " + std::to_string(length);
        return text.substr(0, length);
    }

    std::string Junk(std::string text, std::string& description) {
        std::string junk(_random.Range(1, 65), '\0');
        for (char& byte : junk) byte = static_cast<char>(_random.Range(0, 256));
        const int at = _random.Range(0, Size(text) + 1);
        if (_random.Value() < 0.5f)
            text.insert(at, junk);
        else
            text.replace(at, junk.size(), junk);
        description = std::to_string(junk.size()) + " bytes of junk at " + std::to_string(at);
        return text;
    }

    std::string ChangeRecord(const std::string& text, std::string& description) {
        json document = json::parse(text);
        json& record = document["Sequora.Velquist"];
        // Half of the changes make a number huge, since those are what a careless reader trusts.
        const int kind = _random.Range(0, 6);
        std::vector<json::json_pointer> pointers;
        CollectPointers(record, json::json_pointer(), pointers);
        if (kind >= 3) std::erase_if(pointers, [&](const auto& pointer) { return !record[pointer].is_number(); });
        const json::json_pointer pointer = pointers[_random.Range(kind >= 3 ? 0 : 1, Size(pointers))];
        json& value = record[pointer];
        if (kind == 0) {
            json& parent = record[pointer.parent_pointer()];
            if (parent.is_object())
                parent.erase(pointer.back());
            else
                parent.erase(std::stoul(pointer.back()));
            description = "deleted";
        } else if (kind == 1 && value.is_object() && value.size() > 1) {
            std::vector<std::pair<std::string, json>> members;
            for (auto member = value.begin(); member != value.end(); ++member)
                members.emplace_back(member.key(), member.value());
            _random.Shuffle(members);
            value = json::object();
            for (auto& [key, member] : members) value[key] = std::move(member);
            description = "shuffled";
        } else if (kind == 1 && value.is_array() && value.size() > 1) {
            std::vector<json> items(value.begin(), value.end());
            _random.Shuffle(items);
            value = items;
            description = "shuffled";
        } else if (kind <= 2) {
            value = _random.Pick(OtherTypes);
            description = "made " + value.dump();
        } else {
            value = _random.Pick(HugeNumbers);
            description = "made " + value.dump();
        }
        description = pointer.to_string() + " " + description;
        return document.dump();
    }

    engine::RandomSource _random;
};

class EnduranceDamagedSaves : public testing::TestWithParam<Shard> {};

TEST_P(EnduranceDamagedSaves, TheGameStartsAndKeepsTheGoodSave) {
    constexpr int Saves = 250;
    const playtest::TemporaryFolder folder;
    const fs::path data = folder.Path() / "data";
    const fs::path script = folder.Path() / "play.playtest";
    const auto play = [&](std::string_view lines, int seed) {
        std::ofstream(script) << lines;
        return Program(BuildFolder() / "sequora-playtest",
                       {"--data-dir", data.string(), "--seed", std::to_string(seed), script.string()})
            .Wait(60s);
    };
    // The game's own latest save, written over the older one that stays as the backup.
    const std::string backup = SavedGame(GetParam().SavedGame);
    const json backupRecord = *RootRecord(backup);
    PutSave(data, backup);
    ASSERT_EQ(play("ready\nsave\n", 0).Code, 0);
    const std::string latest = *engine::ReadFile(data / "save.json");
    Damage damage(GetParam().Seed);

    for (int index = 0; index < Saves; ++index) {
        std::string description;
        const std::string damaged = damage.Apply(latest, description);
        // A third have the older save beside them, as the write of the damaged one left it; the rest are alone,
        // and are read for what they hold.
        const bool hasBackup = index % 3 == 0;
        SCOPED_TRACE(testing::Message() << "damaged save " << index << ": " << description
                                        << (hasBackup ? ", with the backup" : ", alone"));
        PutSave(data, damaged);
        if (hasBackup) std::ofstream(data / "save.json.bak", std::ios::binary) << backup;

        // It starts, plays a little and saves, and it starts again from what it saved.
        const Ending ending = play("ready\nrecord\nmonkey 1\nsave\nrestart\nready\nrecord\n", index + 1);
        EXPECT_TRUE(ending.IsExit) << "it ended by signal " << ending.Code << "\n" << ending.Errors;
        EXPECT_EQ(ending.Code, 0) << ending.Errors;
        // The record as the game had it at each start, from the lines that the script's "record" printed.
        const std::vector<json> loaded = PrintedRecords(ending.Output);
        EXPECT_EQ(loaded.size(), 2u) << ending.Output << ending.Errors;
        if (loaded.size() != 2 || !hasBackup || damaged == latest) continue;
        // The damaged save is never taken over a whole one.
        const int sessions = backupRecord["Analytics"]["SessionCount"].get<int>();
        EXPECT_EQ(loaded[0]["Analytics"]["SessionCount"], sessions + 1) << "the damaged save was loaded";
        EXPECT_EQ(loaded[0]["Day"], backupRecord["Day"]);
        EXPECT_EQ(loaded[0]["Resources"], backupRecord["Resources"]);
        EXPECT_EQ(loaded[1]["Analytics"]["SessionCount"], sessions + 2) << "what it saved was not loaded";
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EnduranceDamagedSaves,
                         testing::Values(Shard{"early", 11}, Shard{"middle", 12}, Shard{"late", 13},
                                         Shard{"middle", 14}),
                         NameOf);

} // namespace
} // namespace app_test

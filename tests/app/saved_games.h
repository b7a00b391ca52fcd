#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app_test {

/// A save file that the game wrote while it played: "early" (just after the training), "middle" (about day 10)
/// and "late" (about day 30). They lie in tests/app/saves/.
std::string SavedGame(std::string_view name);

/// Puts `text` in a data folder as its save file, with nothing else beside it.
void PutSave(const std::filesystem::path& folder, std::string_view text);

/// The root record in a save file's text; none if the text is no save file at all.
std::optional<nlohmann::ordered_json> RootRecord(std::string_view text);

/// The record that the next start must load: that of the save file, or of its backup when the file is missing, as
/// after a kill between the two renames of a write. None if neither is there; a null record if the one that
/// counts cannot be read.
std::optional<nlohmann::ordered_json> LastFinishedSave(const std::filesystem::path& folder);

/// The records that the game printed, one a line, in the order printed: the lines of its output that open a
/// record. A line that does not read is a discarded record.
std::vector<nlohmann::ordered_json> PrintedRecords(const std::string& output);

/// One piece of an endurance run: which save it starts from and the seed of its chances.
struct Shard {
    const char* SavedGame;
    std::uint64_t Seed;
};

void PrintTo(const Shard& value, std::ostream* out);
/// The name of a run's piece in the test's name: the save and the seed.
std::string NameOf(const testing::TestParamInfo<Shard>& info);

} // namespace app_test

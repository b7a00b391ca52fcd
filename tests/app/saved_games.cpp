/*
 * Supplies the endurance tests with stored saves, lays them in a data folder, and reads back the
 * records that the game saved or printed. The JSON is parsed without exceptions, so damaged text
 * comes back as a value that a test can check.
 */
#include "app/saved_games.h"

#include "engine/storage/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app_test {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

std::string SavedGame(std::string_view name) {
    // The path is relative, so the tests must run from the folder that holds tests/.
    const fs::path file = fs::path("tests/app/saves") / (std::string(name) + ".json");
    auto text = engine::ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void PutSave(const fs::path& folder, std::string_view text) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the save is written out before
    // the function returns.
    std::ofstream(folder / "save.json", std::ios::binary) << text;
}

std::optional<json> RootRecord(std::string_view text) {
    // Text that does not parse gives a discarded value, which is no object and so falls out at the
    // next check.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("Sequora.Velquist")) return std::nullopt;
    const json& record = document["Sequora.Velquist"];
    return record.is_object() ? std::optional(record) : std::nullopt;
}

std::optional<json> LastFinishedSave(const fs::path& folder) {
    for (const char* name : {"save.json", "save.json.bak"}) {
        if (!fs::exists(folder / name)) continue;
        // The first file that exists decides: a save.json that cannot be read gives a null record,
        // and the backup is not tried in its place.
        return RootRecord(engine::ReadFile(folder / name).value_or("")).value_or(json());
    }
    return std::nullopt;
}

std::vector<json> PrintedRecords(const std::string& output) {
    std::vector<json> records;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with('{')) records.push_back(json::parse(line, nullptr, false));
    return records;
}

void PrintTo(const Shard& value, std::ostream* out) { *out << value.SavedGame << " save, seed " << value.Seed; }

std::string NameOf(const testing::TestParamInfo<Shard>& info) {
    return std::string(info.param.SavedGame) + std::to_string(info.param.Seed);
}

} // namespace app_test

/*
 * Keeps named records in one JSON file that ends in a checksum. Each record is held in _records as
 * JSON text, and saving one writes them all again, through SafeFile. Loading reads the file anew,
 * checks the seal, splits the document into records and parses the one asked for.
 */
#include "engine/storage/save_store.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace engine {
namespace {

/// The file's last member: the CRC-32 of all the text before it, by which a file that the disk has damaged is
/// told from one that the game wrote.
constexpr std::string_view SealKey = "Checksum";
constexpr std::string_view SealStart = R"("Checksum":")";

std::uint32_t Crc32(std::string_view text) {
    // The table is built once, on the first call; each entry holds the effect of eight one-bit
    // steps, so the loop below can take a whole byte at a time.
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            std::uint32_t value = index;
            for (int bit = 0; bit < 8; ++bit) value = (value >> 1) ^ (value & 1 ? 0xEDB88320u : 0);
            entries[index] = value;
        }
        return entries;
    }();
    std::uint32_t remainder = ~0u;
    for (const unsigned char byte : text) remainder = table[(remainder ^ byte) & 0xFF] ^ (remainder >> 8);
    // The text "123456789" gives cbf43926, the usual check value of CRC-32.
    return ~remainder;
}

// The closing quote, brace and line break belong to the seal, so a change in the file's last
// characters shows as well.
std::string SealOf(std::string_view text) { return fmt::format("{:08x}\"}}\n", Crc32(text)); }

/// A file with no seal was written by hand, and is taken as it stands.
bool IsWhole(std::string_view text) {
    // The last match is taken, because a record may have a member of the same name.
    const std::size_t seal = text.rfind(SealStart);
    return seal == text.npos || text.substr(seal + SealStart.size()) == SealOf(text.substr(0, seal));
}

} // namespace

SaveStore::SaveStore() : _file(World::Current().Options().DataFolder / "save.json") { ReadRecords(); }

void SaveStore::ReadRecords() {
    _records.clear();
    const auto accept = [this](std::string_view text) {
        const Json document = Json::parse(text, nullptr, false);
        if (!document.is_object()) return false;
        // All members are checked before the first is stored, so a refused text leaves no records
        // behind when the backup is tried.
        for (auto member = document.begin(); member != document.end(); ++member)
            if (member.key() != SealKey && !member.value().is_object()) return false;
        for (auto record = document.begin(); record != document.end(); ++record)
            if (record.key() != SealKey) _records[record.key()] = record.value().dump();
        return true;
    };
    _file.Read(accept, IsWhole);
}

bool SaveStore::LoadWith(std::string_view key, const std::function<void(const JsonIn&)>& read) {
    // The read first finishes a write handed over, so a record just given to SaveTextLater is
    // found.
    ReadRecords();
    const auto record = _records.find(key);
    if (record == _records.end()) return false;
    for (const std::string& problem : ReadJsonText(record->second, read)) log::Warning("save.json: {}", problem);
    return true;
}

std::string SaveStore::Sealed(std::string_view key, std::string record) {
    // `record` must be the text of a JSON object, or ReadRecords would refuse the whole file
    // later.
    _records.insert_or_assign(std::string(key), std::move(record));
    std::string text = "{";
    // Each record can end in a comma because the checksum always follows:
    // {"A":{},\n"Checksum":"...
    for (const auto& [name, stored] : _records) text += ToJson(name) + ":" + stored + ",\n";
    const std::string seal = SealOf(text);
    return text + std::string(SealStart) + seal;
}

bool SaveStore::SaveText(std::string_view key, std::string record) {
    return _file.Write(Sealed(key, std::move(record)));
}

void SaveStore::SaveTextLater(std::string_view key, std::string record) {
    _file.WriteLater(Sealed(key, std::move(record)));
}

void SaveStore::Run(Phase phase) {
    if (phase == Phase::Input) _file.Report();
}

void SaveStore::DeleteFile() {
    _records.clear();
    _file.Remove();
}

} // namespace engine

#include "engine/storage/save_store.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

namespace engine {

SaveStore::SaveStore() : _file(World::Current().Options().DataFolder / "save.json") { ReadRecords(); }

void SaveStore::ReadRecords() {
    _records.clear();
    _file.Read([this](std::string_view text) {
        const Json document = Json::parse(text, nullptr, false);
        const auto isRecord = [](const Json& value) { return value.is_object(); };
        if (!isRecord(document) || !std::all_of(document.begin(), document.end(), isRecord)) return false;
        for (auto record = document.begin(); record != document.end(); ++record)
            _records[record.key()] = record.value().dump();
        return true;
    });
}

bool SaveStore::LoadWith(std::string_view key, const std::function<void(const JsonIn&)>& read) {
    ReadRecords();
    const auto record = _records.find(key);
    if (record == _records.end()) return false;
    for (const std::string& problem : ReadJsonText(record->second, read)) log::Warning("save.json: {}", problem);
    return true;
}

bool SaveStore::SaveText(std::string_view key, std::string record) {
    _records.insert_or_assign(std::string(key), std::move(record));
    std::string text;
    for (const auto& [name, stored] : _records) text += (text.empty() ? "{" : ",\n") + ToJson(name) + ":" + stored;
    return _file.Write(text + "}\n");
}

void SaveStore::DeleteFile() {
    _records.clear();
    _file.Remove();
}

} // namespace engine

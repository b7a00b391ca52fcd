#pragma once

#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "engine/storage/safe_file.h"

#include <map>

namespace engine {

/// save.json in the data folder: one JSON object from store key to record, sealed by a last member "Checksum". A
/// file whose seal does not match has been damaged: its backup is read in its place, and only if there is no
/// whole one is it read for what it holds. A file with no seal was written by hand and is taken as it stands.
class SaveStore final : public Module {
public:
    static SaveStore& Current() { return World::Get<SaveStore>(); }
    SaveStore();

    /// Reads the file anew. Whatever it lacks or has ill-typed keeps the value that `record` came with.
    /// False if nothing is stored under the key.
    template <class T> bool Load(std::string_view key, T& record) {
        return LoadWith(key, [&](const JsonIn& in) { in.Read(record); });
    }

    /// False if the disk refused; the previous save then stands.
    template <class T> [[nodiscard]] bool Save(std::string_view key, const T& record) {
        return SaveText(key, ToJson(record));
    }
    /// The same, but the frame does not wait for the disk: the record is read now and written on the file's own
    /// thread, so that a later change to it is not in this save. A refusal is logged a frame or so later. A load,
    /// a Save and the end of the world wait for the write.
    template <class T> void SaveLater(std::string_view key, const T& record) { SaveTextLater(key, ToJson(record)); }

    void DeleteFile();

private:
    bool LoadWith(std::string_view key, const std::function<void(const JsonIn&)>& read);
    void Run(Phase phase) override;
    bool SaveText(std::string_view key, std::string record);
    void SaveTextLater(std::string_view key, std::string record);
    /// The whole file's text, with `record` stored under `key`.
    std::string Sealed(std::string_view key, std::string record);
    void ReadRecords();

    SafeFile _file;
    /// Each as JSON text, so that saving one keeps the others.
    std::map<std::string, std::string, std::less<>> _records;
};

} // namespace engine

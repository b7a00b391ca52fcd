/*
 * Appends lines to a file and moves it aside when the next line would pass the cap. Each call
 * opens the file afresh, so no handle is held between calls. The services log is one such file,
 * owned by a module of the current world.
 */
#include "platform/desktop/json_lines_file.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

#include <fstream>
#include <memory>

namespace platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t capBytes)
    : _file(std::move(file)), _capBytes(capBytes) {}

std::filesystem::path JsonLinesFile::OlderFile() const {
    std::filesystem::path older = _file;
    // "services.jsonl" becomes "services.old.jsonl".
    return older.replace_extension(".old" + _file.extension().string());
}

bool JsonLinesFile::Append(const std::string& line) {
    std::error_code error;
    // A file that does not exist yet counts as size 0 and is no error.
    const std::uintmax_t size = std::filesystem::exists(_file, error) ? std::filesystem::file_size(_file, error) : 0;
    // The 1 is for the line break: with a cap of 100 and 90 bytes held, a line of 9 still fits and
    // one of 10 moves the file. An empty file is never moved, so a line longer than the cap is
    // still written. The rename replaces the previous older file.
    if (!error && size > 0 && size + line.size() + 1 > _capBytes) std::filesystem::rename(_file, OlderFile(), error);
    if (error) {
        engine::log::Warning("{}: {}", _file.string(), error.message());
        return false;
    }
    std::filesystem::create_directories(_file.parent_path(), error);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushed before the test, as a failed write may only show once the buffer is emptied.
    out.flush();
    if (!out) {
        engine::log::Warning("{}: could not be written", _file.string());
        return false;
    }
    return true;
}

namespace {

/// One a world, so that each test's world writes into its own data folder.
class ServicesLogModule final : public engine::Module {
public:
    JsonLinesFile File{engine::World::Current().Options().DataFolder / "services.jsonl"};
};

} // namespace

// The reference points into the module and is valid only as long as that lives.
JsonLinesFile& ServicesLog() { return engine::World::Get<ServicesLogModule>().File; }

} // namespace platform

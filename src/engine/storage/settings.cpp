/*
 * Loads a file's text, runs the caller's reader over it and throws on failure.
 */
#include "engine/storage/settings.h"

#include "engine/core/fault.h"
#include "engine/storage/files.h"

namespace engine {

void ReadAuthoredFile(const std::filesystem::path& file, const std::function<void(const JsonIn&)>& read) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw FatalError(file.string() + ": cannot be read");
    const std::vector<std::string> problems = ReadJsonText(*text, read);
    // `read` may already have filled part of its target, so a caller that catches this must drop
    // the value.
    if (!problems.empty()) throw FatalError(file.string() + ": " + problems.front());
}

} // namespace engine

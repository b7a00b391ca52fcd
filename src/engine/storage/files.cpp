/*
 * Reads whole files, and baked content by its name under the current world's ContentFolder, so a
 * World must exist for ReadContent and HasContent.
 */
#include "engine/storage/files.h"

#include "engine/core/fault.h"
#include "engine/scene/world.h"

#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty string; one that shrank after its size was taken reads short
    // and gives nullopt.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string ReadContent(std::string_view name) {
    const std::filesystem::path file = World::Current().Options().ContentFolder / name;
    if (auto bytes = ReadFile(file)) return std::move(*bytes);
    throw FatalError("baked content is missing: " + file.string() + " (./play bakes it)");
}

bool HasContent(std::string_view name) {
    std::error_code error;
    return std::filesystem::exists(World::Current().Options().ContentFolder / name, error);
}

} // namespace engine

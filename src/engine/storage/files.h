#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// No value if the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The bytes of a baked file, named from the content folder. Its absence is a FatalError.
std::string ReadContent(std::string_view name);
bool HasContent(std::string_view name);

} // namespace engine

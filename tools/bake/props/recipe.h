#pragma once

#include "bake/job.h"
#include "bake/props/draft.h"

namespace bake {

/// Where `use` looks after the using file's own folder.
inline const fs::path PropsFolder = "content/props";

/// Carries out a .prop file; docs/content.md describes the language. Errors name the file and the line.
Draft RunRecipe(const fs::path& file);

/// Everything that the file's draft depends on: itself, the recipes it uses, packages and this code.
std::vector<fs::path> InputsOfRecipe(const fs::path& file);

} // namespace bake

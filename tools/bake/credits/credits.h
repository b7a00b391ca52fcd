#pragma once

#include <string>

namespace bake {

/// The text of CREDITS.md: every package that the content is made from, under what terms, and which of its pieces
/// the recipes use, from content/credits.json and the recipes themselves. Run from the project's root.
std::string WriteCredits();

} // namespace bake

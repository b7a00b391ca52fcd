#pragma once

#include <string>
#include <vector>

namespace bake {

/// One line of a prop recipe, with the lines between its braces.
struct Statement {
    std::string Place; ///< "file:line", for error messages.
    std::vector<std::string> Words;
    bool HasBlock = false;
    std::vector<Statement> Block;
};

using Script = std::vector<Statement>;

/// Splits a recipe into statements and words; it knows nothing of their meaning. Throws if the braces do not pair.
Script ParseScript(std::string_view text, const std::string& fileName);

} // namespace bake

#pragma once

#include "engine/core/random.h"

#include <map>
#include <string>

namespace bake {

using Variables = std::map<std::string, float, std::less<>>;

/// Works out "width/2+rand(0, 0.1)": + - * / %, < and > (1 or 0), parentheses, variables, and the functions
/// sin, cos (degrees), abs, floor, min, max and rand. Throws on anything else.
float Evaluate(std::string_view expression, const Variables& variables, engine::RandomSource& random);

} // namespace bake

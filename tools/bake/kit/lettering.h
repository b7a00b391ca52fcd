#pragma once

#include "bake/kit/mesh.h"

namespace bake {

/// Lettering depends on this file.
inline constexpr const char* LetteringFont = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";

/// Flat stencilled capitals and digits, `height` tall, centred on the origin and read from the +Z side.
/// An underscore is a space.
Mesh Lettering(std::string_view text, float height);

} // namespace bake

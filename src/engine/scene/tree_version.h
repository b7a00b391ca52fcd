#pragma once

#include <cstdint>

namespace engine {

/// Goes up whenever any object gains a behaviour or a new parent, so that what was learnt of the behaviours on an
/// object and its ancestors may be kept until it changes. It only rises, over all worlds.
std::uint64_t TreeVersion();

} // namespace engine

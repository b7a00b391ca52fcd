/*
 * Gives each tracked object a row in a shared table and recycles rows. The generation raised on
 * destruction makes older handles to that row read as empty.
 */
#include "engine/core/handle.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

} // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        _slot = static_cast<std::uint32_t>(detail::trackedSlots.size());
        detail::trackedSlots.emplace_back();
    } else {
        _slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    ++detail::trackedSlots[_slot].Generation;
    freeSlots.push_back(_slot);
}

void detail::ThrowEmptyHandle(const char* signature) {
    std::string_view type = signature;
    // Skips "T = " itself; the closing bracket goes next, leaving the type's name.
    type.remove_prefix(type.rfind("T = ") + 4);
    type.remove_suffix(1);
    throw std::logic_error("used an empty handle to " + std::string(type));
}

} // namespace engine

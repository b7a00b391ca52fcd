#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

/// One of 32 layers, which cameras and rays select by. The game names them with an enumeration of its own.
struct Layer {
    int Index = 0;

    constexpr Layer() = default;
    constexpr explicit Layer(int index) : Index(index) {}
    template <class E>
    requires std::is_enum_v<E>
    constexpr Layer(E name) : Index(static_cast<int>(name)) {}

    bool operator==(const Layer&) const = default;
};

struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    template <class... Layers> static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << Layer(layers).Index))};
    }

    constexpr bool Has(Layer layer) const { return (Bits >> layer.Index) & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine

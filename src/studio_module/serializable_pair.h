#pragma once

#include <utility>

namespace sequora::studio {

/// A stored key and value.
template <class TKey, class TValue> struct SerializablePair {
    TKey key{};
    TValue value{};

    SerializablePair() = default;
    SerializablePair(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    void Deconstruct(TKey& outKey, TValue& outValue) const {
        outKey = key;
        outValue = value;
    }
};

} // namespace sequora::studio

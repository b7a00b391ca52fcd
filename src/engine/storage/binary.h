#pragma once

#include "engine/core/fault.h"
#include "engine/core/fields.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

/// The form of baked files: a record's fields one after another, and lists with their length first. Only the
/// bake tool of the same build writes them, so there is no version. A struct without ENGINE_FIELDS is copied as
/// raw bytes, and must have no padding for two bakes to give the same file.
namespace engine {
namespace detail {

template <class T> inline constexpr bool IsPair = requires { typename T::second_type; };
/// Not std::is_trivially_copyable, which glm's self-initialising vectors fail although they are only floats.
template <class T> inline constexpr bool IsRawBytes = std::is_trivially_destructible_v<T> && !Record<T> && !IsPair<T>;

template <class T> void Pack(std::string& bytes, const T& value) {
    if constexpr (Record<T>) {
        value.VisitFields([&](std::string_view, const auto& field) { Pack(bytes, field); });
    } else if constexpr (IsRawBytes<T>) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    } else if constexpr (IsPair<T>) {
        Pack(bytes, value.first);
        Pack(bytes, value.second);
    } else {
        Pack(bytes, static_cast<std::uint32_t>(value.size()));
        for (const auto& entry : value) Pack(bytes, entry);
    }
}

inline const char* Take(std::string_view& bytes, std::size_t count) {
    if (count > bytes.size()) throw FatalError("a baked file is damaged (./play bakes it again)");
    const char* taken = bytes.data();
    bytes.remove_prefix(count);
    return taken;
}

template <class T> void Unpack(std::string_view& bytes, T& value) {
    if constexpr (Record<T>) {
        value.VisitFields([&](std::string_view, auto& field) { Unpack(bytes, field); });
    } else if constexpr (IsRawBytes<T>) {
        std::memcpy(static_cast<void*>(&value), Take(bytes, sizeof value), sizeof value);
    } else {
        std::uint32_t count = 0;
        Unpack(bytes, count);
        value.clear();
        if constexpr (requires { typename T::mapped_type; }) {
            for (typename T::key_type key{}; count > 0; --count) {
                Unpack(bytes, key);
                Unpack(bytes, value[key]);
            }
        } else if constexpr (IsRawBytes<typename T::value_type>) {
            const std::size_t size = count * sizeof(typename T::value_type);
            const char* taken = Take(bytes, size);
            value.resize(count);
            if (size > 0) std::memcpy(static_cast<void*>(value.data()), taken, size);
        } else {
            for (; count > 0; --count) Unpack(bytes, value.emplace_back());
        }
    }
}

} // namespace detail

template <class T> std::string ToBinary(const T& value) {
    std::string bytes;
    detail::Pack(bytes, value);
    return bytes;
}

template <class T> T FromBinary(std::string_view bytes) {
    T value{};
    detail::Unpack(bytes, value);
    return value;
}

} // namespace engine

#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// Names are found for values from -1 up to this. Specialise it beside an enumeration that goes higher.
template <class E> inline constexpr int EnumLimit = 100;

namespace detail {

/// The compiler spells the value out in the function's signature; an unnamed one appears as a cast.
template <auto Value> consteval std::string_view SpelledName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = ") + 8);
    text = text.substr(0, text.find_first_of(";]"));
    const std::string_view name = text.substr(text.find_last_of(":)") + 1);
    return name[0] == '-' || (name[0] >= '0' && name[0] <= '9') ? std::string_view{} : name;
}

template <class E> inline constexpr int FirstScanned = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;

template <class E> inline constexpr auto ScannedNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{SpelledName<static_cast<E>(I + FirstScanned<E>)>()...};
}
(std::make_integer_sequence<int, EnumLimit<E> - FirstScanned<E> + 1>{});

} // namespace detail

/// The value's name in the source; empty for a value that has none.
template <class E> constexpr std::string_view EnumName(E value) {
    const auto index = static_cast<std::size_t>(static_cast<int>(value) - detail::FirstScanned<E>);
    return index < detail::ScannedNames<E>.size() ? detail::ScannedNames<E>[index] : std::string_view{};
}

template <class E>
inline constexpr int EnumCount = [] {
    int count = 0;
    for (const std::string_view name : detail::ScannedNames<E>) count += !name.empty();
    return count;
}();

/// Every named value, ascending.
template <class E>
inline constexpr auto EnumValues = [] {
    std::array<E, EnumCount<E>> values{};
    int count = 0;
    for (int value = detail::FirstScanned<E>; value <= EnumLimit<E>; ++value)
        if (!EnumName(static_cast<E>(value)).empty()) values[count++] = static_cast<E>(value);
    return values;
}();

template <class E> constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>)
        if (EnumName(value) == name) return value;
    return std::nullopt;
}

/// The value's number, as for indexing a table.
template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) { return static_cast<int>(value); }

} // namespace engine

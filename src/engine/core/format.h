#pragma once

#include "engine/core/enum.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The shortest text that reads back as the same number, always with "." as the decimal sign.
std::string ToText(float value);
std::string ToText(double value);
/// Exactly `decimals` places; halves round away from zero, and there is no "-0".
std::string ToText(double value, int decimals);

/// Whole numbers as digits, enumerations by name, booleans as "True" and "False".
template <class T> std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_enum_v<T>)
        return std::string(EnumName(value));
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else
        return std::string(value);
}

/// Replaces "{0}", "{1}", ... A placeholder with no argument, and any other brace, stays as written.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments);

/// Format("Shop_Category_{0}_Desc", category)
template <class... Args> std::string Format(std::string_view pattern, const Args&... arguments) {
    return FillPlaceholders(pattern, {ToText(arguments)...});
}

} // namespace engine

#pragma once

#include <string_view>

/// Lists the members of a plain struct that are stored; their names are the stored keys.
///
///     struct DaySaveData {
///         int Number = 0;
///         int QueueSize = 1;
///         ENGINE_FIELDS(Number, QueueSize)
///     };
///
/// A derived struct lists its base's members too.
#define ENGINE_FIELDS(...)                                                                                             \
    template <class Visitor> void VisitFields(Visitor&& visitor) {                                                     \
        ::engine::detail::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__);                                               \
    }                                                                                                                  \
    template <class Visitor> void VisitFields(Visitor&& visitor) const {                                               \
        ::engine::detail::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__);                                               \
    }                                                                                                                  \
    using HasFields = void;

namespace engine {

/// A struct that lists its members with ENGINE_FIELDS.
template <class T>
concept Record = requires {
    typename T::HasFields;
};

namespace detail {

/// Takes the first name off "a, b, c".
constexpr std::string_view TakeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

template <class Visitor, class... Fields> void VisitEach(Visitor& visitor, std::string_view names, Fields&... fields) {
    (visitor(TakeName(names), fields), ...);
}

} // namespace detail
} // namespace engine

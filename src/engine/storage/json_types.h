/*
 * Picks, at compile time, how a C++ type is read from or written to JSON. Read and Write each test
 * a chain of type traits and take the first branch that fits; containers and records call them
 * again for their parts, until a plain value reaches ReadPlain or WritePlain. The two chains must
 * agree on the shape of each type, or a written document would not read back. Most branches read
 * into a fresh value and assign it only on success, which leaves the old one in place on failure.
 */
#pragma once

// How each kind of C++ type maps to JSON. Include json.h instead.

#include "engine/storage/json.h"

#include <charconv>
#include <limits>

namespace engine {
namespace detail {

template <class T> inline constexpr bool IsShared = false;
template <class T> inline constexpr bool IsShared<std::shared_ptr<T>> = true;
template <class T> inline constexpr bool IsOptional = false;
template <class T> inline constexpr bool IsOptional<std::optional<T>> = true;
template <class T> inline constexpr bool IsList = false;
template <class T> inline constexpr bool IsList<std::vector<T>> = true;
template <class T> inline constexpr bool IsArray = false;
template <class T, std::size_t N> inline constexpr bool IsArray<std::array<T, N>> = true;
template <class T> inline constexpr bool IsMap = requires { typename T::mapped_type; };

// Map keys are texts in JSON, so enumerations and whole numbers are parsed back from them; no
// value means the text is no such key.
template <class Key> std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (std::is_enum_v<Key>) {
        return ParseEnum<Key>(text);
    } else if constexpr (std::is_integral_v<Key>) {
        Key key{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        // The number must use up the whole text: "12" gives 12, but "12a" stops at the a and is
        // refused. Looking at *end is valid because a std::string ends in a null character.
        return error == std::errc{} && *end == '\0' ? std::optional(key) : std::nullopt;
    } else {
        return text;
    }
}

} // namespace detail

// The order of the branches matters: a type's own ReadFrom wins over its fields, and bool is kept
// out of the whole numbers so that it reaches ReadPlain.
template <class T> bool JsonIn::Read(T& value) const {
    if constexpr (requires { value.ReadFrom(*this); }) {
        // ReadFrom returns nothing, so it counts as failed if it, or anything it read, added a
        // problem.
        const std::size_t before = _problems.size();
        value.ReadFrom(*this);
        return _problems.size() == before;
    } else if constexpr (Record<T>) {
        return ReadRecord(value);
    } else if constexpr (std::is_enum_v<T>) {
        std::string name;
        if (!ReadPlain(name)) return false;
        const std::optional<T> parsed = ParseEnum<T>(name);
        if (parsed) value = *parsed;
        return parsed || Fail("\"" + name + "\" is not one of its values");
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // ReadWhole works in 64-bit signed numbers, so the maximum of a std::uint64_t is capped to
        // fit. For a std::uint8_t the range is 0 to 255, and 256 is refused.
        constexpr auto maximum = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        std::int64_t whole = 0;
        if (!ReadWhole(whole, std::numeric_limits<T>::min(), maximum)) return false;
        value = static_cast<T>(whole);
        return true;
    } else if constexpr (detail::IsShared<T>) {
        // A new object is made, so other holders of the old pointer see no change. A null returns
        // false without noting a problem.
        auto fresh = std::make_shared<typename T::element_type>();
        if (IsNull() || !Read(*fresh)) return false;
        value = std::move(fresh);
        return true;
    } else if constexpr (detail::IsOptional<T>) {
        // Null empties the optional, while a value that does not fit leaves it as it was.
        typename T::value_type fresh{};
        if (!IsNull() && !Read(fresh)) return false;
        value = IsNull() ? T() : T(std::move(fresh));
        return true;
    } else if constexpr (detail::IsMap<T>) {
        return ReadMap(value);
    } else if constexpr (detail::IsList<T>) {
        return ReadList(value);
    } else if constexpr (detail::IsArray<T>) {
        // Entries are read in place. Surplus ones are counted but not read, so that the count can
        // be checked afterwards.
        std::size_t count = 0;
        return ForEachItem([&](const JsonIn& item) {
                   if (count < value.size()) item.Read(value[count]);
                   ++count;
               }) &&
               (count == value.size() || Fail("needs " + ToText(value.size()) + " entries"));
    } else {
        return ReadPlain(value);
    }
}

template <class T> bool JsonIn::ReadRecord(T& record) const {
    // Fields that the document does not mention keep their values. The result tells only whether
    // this was an object, so a record with one bad field still counts as read and keeps its place
    // in a list.
    const bool isObject = ForEachMember([&](const std::string& key, const JsonIn& member) {
        bool isKnown = false;
        record.VisitFields([&](std::string_view name, auto& field) {
            if (name != key) return;
            isKnown = true;
            member.Read(field);
        });
        if (!isKnown) member.Fail("is not a known field");
    });
    // Check needs the fields filled, so it runs last, and not at all if there was no object to
    // read.
    if constexpr (requires { record.Check(*this); })
        if (isObject) record.Check(*this);
    return isObject;
}

/// Entries that the map already has stay, so a record's default entries survive a partial document.
template <class T> bool JsonIn::ReadMap(T& map) const {
    return ForEachMember([&](const std::string& text, const JsonIn& member) {
        const auto key = detail::ParseKey<typename T::key_type>(text);
        // An entry starts from its type's default, not from the one already under that key, and
        // replaces that one whole. If it cannot be read, the old one stays.
        typename T::mapped_type entry{};
        if (!key)
            member.Fail("is not a known key");
        else if (member.Read(entry))
            map.insert_or_assign(*key, std::move(entry));
    });
}

/// An unusable entry takes its default, so that positions hold; a list of shared records drops it instead.
template <class T> bool JsonIn::ReadList(T& list) const {
    // The old list is replaced only if the value is a list at all.
    T fresh;
    const bool isList = ForEachItem([&](const JsonIn& item) {
        typename T::value_type entry{};
        // ["a", 5, "c"] read as texts gives "a", "", "c". A shared record that failed would be a
        // null pointer in the list, so it is left out.
        if (item.Read(entry) || !detail::IsShared<typename T::value_type>) fresh.push_back(std::move(entry));
    });
    if (isList) list = std::move(fresh);
    return isList;
}

template <class T> void JsonOut::Write(const T& value) {
    if constexpr (requires { value.WriteTo(*this); }) {
        value.WriteTo(*this);
    } else if constexpr (Record<T>) {
        BeginObject();
        value.VisitFields([this](std::string_view name, const auto& field) { Member(name).Write(field); });
    } else if constexpr (std::is_enum_v<T>) {
        WritePlain(ToText(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        WritePlain(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        WritePlain(std::string(value));
    } else if constexpr (detail::IsShared<T> || detail::IsOptional<T>) {
        // An empty pointer or optional writes nothing, and its place stays null as Member or Item
        // made it; Read turns that null back into an empty optional.
        if (value) Write(*value);
    } else if constexpr (detail::IsMap<T>) {
        BeginObject();
        for (const auto& [key, entry] : value) Member(ToText(key)).Write(entry);
    } else if constexpr (detail::IsList<T> || detail::IsArray<T>) {
        // Without this an empty list would be stored as null, which ForEachItem refuses.
        BeginList();
        // Naming the entry's type makes the entries of a std::vector<bool> real bools, whatever
        // its iterators give.
        for (const typename T::value_type& entry : value) Item().Write(entry);
    } else {
        WritePlain(value);
    }
}

} // namespace engine

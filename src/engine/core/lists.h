#pragma once

#include <algorithm>
#include <iterator>

namespace engine {

/// The entry at `index`, or at the nearer end if it lies outside. The list must not be empty.
template <class List> decltype(auto) ClampedAt(List& list, int index) {
    return list.at(std::max(0, std::min(index, static_cast<int>(std::size(list)) - 1)));
}

template <class List, class Value> bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends the value unless the list already holds it.
template <class List, class Value> void AddUnique(List& list, const Value& value) {
    if (!Contains(list, value)) list.push_back(value);
}

/// A copy of the map's entry, or a new one if there is none; the map does not grow.
template <class Map> typename Map::mapped_type ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? typename Map::mapped_type{} : entry->second;
}

} // namespace engine

#pragma once

#include "engine/storage/json.h"
#include "studio_module/custom_debug.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace sequora::studio {

template <class TKey = void, class TValue = void> class SerializableDictionary;

/// What every dictionary has, whatever its keys and values: `SerializableDictionary<>`.
template <> class SerializableDictionary<void, void> {
public:
    virtual ~SerializableDictionary() = default;

    /// For editing tools: key and value on one line. Stored.
    bool IsSingleLineView = true;

    /// For each list position, the first position that holds the same key.
    virtual std::map<int, int> GetKeysFirstIndexes() const = 0;
};

/// A map kept as an ordered list of pairs, which is what is stored, with a map from key to list position that is
/// rebuilt after loading. Enumeration follows the list, so it is in the order of insertion.
template <class TKey, class TValue> class SerializableDictionary : public SerializableDictionary<> {
public:
    struct SerializableKeyValuePair {
        TKey Key{};
        TValue Value{};

        SerializableKeyValuePair() = default;
        SerializableKeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        void SetValue(TValue value) { Value = std::move(value); }
    };

    SerializableDictionary() { keyPositions = MakeKeyPositions(); }

    std::map<TKey, std::uint32_t> MakeKeyPositions() const {
        std::map<TKey, std::uint32_t> positions;
        for (std::size_t index = 0; index < list.size(); ++index)
            if (!IsAbsent(list[index].Key)) positions[list[index].Key] = static_cast<std::uint32_t>(index);
        return positions;
    }
    const std::map<TKey, std::uint32_t>& KeyPositions() const { return keyPositions; }

    /// The serializer's hooks.
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() { keyPositions = MakeKeyPositions(); }

    /// A key without a position is a key-not-found error.
    const TValue& operator[](const TKey& key) const { return list[keyPositions.at(key)].Value; }
    void Set(const TKey& key, TValue value) {
        if (const auto found = keyPositions.find(key); found != keyPositions.end()) {
            list[found->second].Value = std::move(value);
            return;
        }
        keyPositions[key] = static_cast<std::uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
    }

    /// A key that is there already is logged and changes nothing.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            CustomDebug::LogError("ArgumentException: An element with the same key already exists in the dictionary.");
            return;
        }
        keyPositions[key] = static_cast<std::uint32_t>(list.size());
        list.emplace_back(key, std::move(value));
    }
    void Add(const std::pair<TKey, TValue>& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const { return keyPositions.contains(key); }
    /// The value is not compared.
    bool Contains(const std::pair<TKey, TValue>& pair) const { return ContainsKey(pair.first); }

    bool Remove(const TKey& key) {
        const auto found = keyPositions.find(key);
        if (found == keyPositions.end()) return false;
        const std::uint32_t position = found->second;
        keyPositions.erase(found);
        list.erase(list.begin() + position);
        keyPositions = MakeKeyPositions();
        return true;
    }
    /// The value is not compared.
    bool Remove(const std::pair<TKey, TValue>& pair) { return Remove(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        value = TValue{};
        const auto found = keyPositions.find(key);
        if (found == keyPositions.end()) return false;
        value = list[found->second].Value;
        return true;
    }

    /// Pairs with absent or repeated keys included.
    int Count() const { return static_cast<int>(list.size()); }
    static constexpr bool IsReadOnly = false;

    void Clear() {
        list.clear();
        keyPositions.clear();
    }

    /// A target too short from `arrayIndex` on is logged and left untouched.
    void CopyTo(std::span<std::pair<TKey, TValue>> array, int arrayIndex) const {
        if (static_cast<int>(array.size()) - arrayIndex < Count()) {
            CustomDebug::LogError("ArgumentException: arrayIndex");
            return;
        }
        for (std::size_t index = 0; index < list.size(); ++index)
            array[arrayIndex + index] = {list[index].Key, list[index].Value};
    }

    /// Copies, in list order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& pair : list) keys.push_back(pair.Key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& pair : list) values.push_back(pair.Value);
        return values;
    }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

    std::map<int, int> GetKeysFirstIndexes() const override {
        std::map<int, int> result;
        std::vector<std::pair<const TKey*, int>> seen;
        for (int index = 0; index < Count(); ++index) {
            const TKey& key = list[index].Key;
            const auto match = std::ranges::find_if(
                seen, [&](const auto& entry) { return IsAbsent(*entry.first) || *entry.first == key; });
            if (match != seen.end()) {
                result[index] = match->second;
            } else {
                result[index] = index;
                seen.emplace_back(&key, index);
            }
        }
        return result;
    }

    /// The stored form in JSON: {"IsSingleLineView": true, "list": [{"Key": ..., "Value": ...}, ...]}.
    void ReadFrom(const engine::JsonIn& in) {
        in.ForEachMember([&](const std::string& field, const engine::JsonIn& member) {
            if (field == "IsSingleLineView") {
                member.Read(IsSingleLineView);
            } else if (field == "list") {
                list.clear();
                member.ForEachItem([&](const engine::JsonIn& item) {
                    SerializableKeyValuePair& pair = list.emplace_back();
                    item.ForEachMember([&](const std::string& part, const engine::JsonIn& value) {
                        if (part == "Key")
                            value.Read(pair.Key);
                        else if (part == "Value")
                            value.Read(pair.Value);
                        else
                            value.Fail("is not a known field");
                    });
                });
            } else {
                member.Fail("is not a known field");
            }
        });
        OnAfterDeserialize();
    }
    void WriteTo(engine::JsonOut out) const {
        out.BeginObject();
        out.Member("IsSingleLineView").Write(IsSingleLineView);
        engine::JsonOut pairs = out.Member("list");
        pairs.BeginList();
        for (const SerializableKeyValuePair& pair : list) {
            engine::JsonOut item = pairs.Item();
            item.BeginObject();
            item.Member("Key").Write(pair.Key);
            item.Member("Value").Write(pair.Value);
        }
    }

    /// The stored form; fill it and call OnAfterDeserialize, as the serializer does.
    std::vector<SerializableKeyValuePair> list;

private:
    static bool IsAbsent(const TKey& key) {
        if constexpr (requires { key == nullptr; })
            return key == nullptr;
        else
            return false;
    }

    std::map<TKey, std::uint32_t> keyPositions;
};

} // namespace sequora::studio

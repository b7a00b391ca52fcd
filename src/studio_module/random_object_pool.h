#pragma once

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "studio_module/custom_debug.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sequora::studio {

namespace detail {
/// "1,000": digits in groups of three; nothing for zero.
std::string GroupedDigits(long long value);
std::string TwoDecimals(double value);
} // namespace detail

/// Picks items at random, each with a probability proportional to its chance: a roulette wheel. TryTake keeps the
/// pick in the pool, TryPop removes it. Entries added one by one stay sorted by chance, largest first.
template <class T> class RandomObjectPool {
public:
    struct Dispersion {
        float chance = 0;
        float percent = 0; ///< Of the total chance, 0..1.
        int count = 0;     ///< Test draws that picked it.
    };

    RandomObjectPool() = default;
    /// Copied as given: no check and no sorting.
    explicit RandomObjectPool(std::vector<std::pair<T, float>> table) : pool(std::move(table)) {}
    /// Each pair through AddItem, in the map's order.
    template <class Map>
    requires requires(Map map) { map.begin()->second; }
    explicit RandomObjectPool(const Map& table) { AddRange(table); }
    virtual ~RandomObjectPool() = default;

    int Count() const { return static_cast<int>(pool.size()); }

    /// A chance of 0 or less is logged and ignored.
    void AddItem(const T& item, float chance) {
        if (chance <= 0) {
            CustomDebug::Log(engine::Format("<b>Element {0} with chance {1} ignored.</b>\n{2}: chance must be > 0.",
                                            engine::ToText(item), engine::ToText(chance),
                                            std::string("RandomObjectPool")));
            return;
        }
        pool.emplace_back(item, chance);
        std::ranges::stable_sort(pool, [](const auto& a, const auto& b) { return a.second > b.second; });
    }
    void AddItem(const std::pair<T, float>& pair) { AddItem(pair.first, pair.second); }
    template <class Pairs> void AddRange(const Pairs& pairs) {
        for (const auto& [item, chance] : pairs) AddItem(item, chance);
    }
    void AddRange(const std::vector<T>& items, float chance) {
        for (const T& item : items) AddItem(item, chance);
    }

    void RemoveItem(const T& item) {
        const auto found = std::ranges::find_if(pool, [&](const auto& entry) { return entry.first == item; });
        if (found != pool.end()) pool.erase(found);
    }
    /// Each distinct item removes its first entry only.
    void RemoveRange(const std::vector<T>& items) {
        std::vector<T> left;
        for (const T& item : items)
            if (std::ranges::find(left, item) == left.end()) left.push_back(item);
        for (std::size_t index = 0; index < pool.size();) {
            const auto found = std::ranges::find(left, pool[index].first);
            if (found == left.end()) {
                ++index;
                continue;
            }
            left.erase(found);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    void Clear() { pool.clear(); }

    bool TryTake(T& element) const {
        element = T{};
        const int index = TryGetRandomIndex();
        if (index < 0) return false;
        element = pool[index].first;
        return true;
    }
    bool TryPop(T& element) {
        element = T{};
        const int index = TryGetRandomIndex();
        if (index < 0) return false;
        element = pool[index].first;
        pool.erase(pool.begin() + index);
        return true;
    }

    /// Each item's share of the chance and how often many test draws picked it. An item held twice is an error.
    std::vector<std::pair<T, Dispersion>> GetTestDispersion(int iterations) const {
        std::vector<std::pair<T, Dispersion>> result;
        if (pool.empty()) return result;
        const float total = Total();
        for (const auto& [item, chance] : pool) {
            if (std::ranges::any_of(result, [&](const auto& entry) { return entry.first == item; }))
                throw std::invalid_argument("An item with the same key has already been added.");
            result.push_back({item, {chance, chance / total, 0}});
        }
        for (int draw = 0; draw < iterations; ++draw) {
            T picked{};
            if (!TryTake(picked)) continue;
            for (auto& entry : result)
                if (entry.first == picked) ++entry.second.count;
        }
        return result;
    }

    virtual std::string Test(int iterations) const {
        const auto dispersion = GetTestDispersion(iterations);
        double sum = 0;
        for (const auto& entry : dispersion) sum += entry.second.chance;
        std::string text = engine::Format("Test:\t{0}\t100%\t{1}\n", engine::ToText(static_cast<float>(sum)),
                                          detail::GroupedDigits(iterations));
        for (const auto& [item, entry] : dispersion)
            text += engine::Format("{0}\t{1}\t{2}\t{3}\n", engine::ToText(item), engine::ToText(entry.chance),
                                   detail::TwoDecimals(entry.percent * 100.0), detail::GroupedDigits(entry.count));
        return text;
    }

    const std::vector<std::pair<T, float>>& Entries() const { return pool; }

private:
    float Total() const {
        double total = 0;
        for (const auto& entry : pool) total += entry.second;
        return static_cast<float>(total);
    }
    int TryGetRandomIndex() const {
        if (pool.empty()) return -1;
        const float draw = engine::Random().Range(0.0f, Total());
        float sum = 0;
        for (std::size_t index = 0; index < pool.size(); ++index) {
            sum += pool[index].second;
            if (sum >= draw) return static_cast<int>(index);
        }
        return -1;
    }

    std::vector<std::pair<T, float>> pool;
};

} // namespace sequora::studio

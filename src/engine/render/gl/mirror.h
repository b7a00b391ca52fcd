#pragma once

#include <memory>
#include <unordered_map>

namespace engine::gl {

/// The graphics card's `Copy` of each living `Source`. Sources know nothing of their copies, so they may come and go
/// without a context.
template <class Source, class Copy> class Mirror {
public:
    /// A fresh Copy the first time.
    Copy& Of(const std::shared_ptr<Source>& source) {
        const auto [found, isNew] = _entries.try_emplace(source.get());
        Entry& entry = found->second;
        if (!isNew && entry.Original.expired()) entry.Value = {};
        if (entry.Original.expired()) entry.Original = source;
        return entry.Value;
    }
    /// Frees the copies of dead sources.
    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.Original.expired(); });
    }
    /// Frees also the copies of living sources for which `isStale(source, copy)` holds; `Of` makes them afresh.
    template <class IsStale> void Sweep(IsStale isStale) {
        std::erase_if(_entries, [&](const auto& entry) {
            const std::shared_ptr<Source> source = entry.second.Original.lock();
            return !source || isStale(*source, entry.second.Value);
        });
    }
    template <class Visit> void ForEach(Visit visit) const {
        for (const auto& [source, entry] : _entries) visit(entry.Value);
    }

private:
    struct Entry {
        std::weak_ptr<Source> Original;
        Copy Value;
    };
    std::unordered_map<const Source*, Entry> _entries;
};

} // namespace engine::gl

#pragma once

#include "studio_module/extensions.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace sequora::studio {

/// The last samples of one series, oldest first, with the newest one apart.
template <class T> class CustomPerformanceRecorder : public std::deque<T> {
public:
    explicit CustomPerformanceRecorder(int capacity, std::string name = {})
        : Name(std::move(name)), Capacity(capacity) {}
    virtual ~CustomPerformanceRecorder() = default;

    virtual T CurrentValue() const { return currentValue; }
    virtual void SetCurrentValue(T value) { currentValue = value; }
    /// Drops the oldest sample when the recorder is full.
    virtual void SampleValue(T value) {
        SetCurrentValue(value);
        if (static_cast<int>(this->size()) >= Capacity) this->pop_front();
        this->push_back(value);
    }

    /// "Name: [1, 2, 3]"; without the name when it is empty.
    std::string ToString() const {
        return (Name.empty() ? std::string() : Name + ": ") + Extensions::CollectionToString(*this);
    }

    std::string Name;
    int Capacity;

private:
    T currentValue{};
};

/// The kinds of counter that the engine keeps.
enum class ProfilerCategory { Memory, Render };

/// A recorder of one of the engine's counters: it samples the counter's last value, whatever it is given.
class CustomProfilerRecorder final : public CustomPerformanceRecorder<std::int64_t> {
public:
    CustomProfilerRecorder(ProfilerCategory category, std::string counterName, int capacity);

    /// The counter's value now; 0 for one that the engine does not keep.
    std::int64_t CurrentValue() const override;
    void SampleValue(std::int64_t value = 0) override;

private:
    std::function<std::int64_t()> recorder;
};

} // namespace sequora::studio

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

namespace detail {

/// One row per living tracked thing. A row is reused under a new generation.
struct TrackedSlot {
    std::uint32_t Generation = 1;
    std::uint32_t Life = 0;
};
/// Row 0 belongs to nothing, so that an empty handle needs no special case.
inline std::vector<TrackedSlot> trackedSlots(1);

[[noreturn]] void ThrowEmptyHandle(const char* signature);

} // namespace detail

/// Base of whatever a Handle can point at: scene objects and their behaviours. Main thread only.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

    /// Makes handles taken so far answer false to IsSameLife.
    void EndLife() { ++detail::trackedSlots[_slot].Life; }

private:
    template <class> friend class Handle;
    std::uint32_t _slot;
};

/// A weak reference that reads as empty once its target is destroyed. Keep one, never a pointer, beyond a call.
/// A header may hold a Handle to a type that it only forward-declares.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(target, target) {}
    Handle(T* target) {
        if (target) *this = Handle(*target);
    }
    /// For an interface or a member that lives exactly as long as `owner`.
    Handle(T& target, const Tracked& owner)
        : _target(&target), _slot(owner._slot), _taken(detail::trackedSlots[owner._slot]) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : _target(other.Get()), _slot(other._slot), _taken(other._taken) {}

    T* Get() const { return detail::trackedSlots[_slot].Generation == _taken.Generation ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// Using an empty handle is a bug: it is logged as an error and abandons the current hook.
    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(__PRETTY_FUNCTION__);
        return *target;
    }
    T* operator->() const { return &**this; }

    /// The target exists and has not gone back to its pool since this handle was taken.
    bool IsSameLife() const { return Get() && detail::trackedSlots[_slot].Life == _taken.Life; }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class> friend class Handle;
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    detail::TrackedSlot _taken;
};

} // namespace engine

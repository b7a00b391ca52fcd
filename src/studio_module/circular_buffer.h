#pragma once

#include "engine/core/format.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace sequora::studio {

/// A ring of fixed capacity that is pushed and popped at both ends; a push into a full ring overwrites the element
/// at the other end. Nothing is allocated after construction but by ToArray.
template <class T> class CircularBuffer {
public:
    explicit CircularBuffer(int capacity) : CircularBuffer(capacity, {}) {}
    CircularBuffer(int capacity, const std::vector<T>& items) {
        if (capacity < 1) throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        if (static_cast<int>(items.size()) > capacity)
            throw std::invalid_argument("Too many items to fit circular buffer");
        buffer.resize(capacity);
        std::copy(items.begin(), items.end(), buffer.begin());
        count = static_cast<int>(items.size());
        start = 0;
        finish = count == capacity ? 0 : count;
    }

    int Capacity() const { return static_cast<int>(buffer.size()); }
    bool IsFull() const { return count == Capacity(); }
    bool IsEmpty() const { return count == 0; }
    int Count() const { return count; }

    /// 0 is the front.
    const T& operator[](int index) const { return buffer[Position(index)]; }
    T& operator[](int index) { return buffer[Position(index)]; }

    const T& Front() const {
        ThrowIfEmpty("Cannot access an empty buffer.");
        return buffer[start];
    }
    const T& Back() const {
        ThrowIfEmpty("Cannot access an empty buffer.");
        return buffer[(finish != 0 ? finish : Capacity()) - 1];
    }

    void PushBack(const T& item) {
        buffer[finish] = item;
        finish = Advance(finish);
        if (IsFull())
            start = finish;
        else
            ++count;
    }
    void PushFront(const T& item) {
        start = Retreat(start);
        buffer[start] = item;
        if (IsFull())
            finish = start;
        else
            ++count;
    }
    void PopBack() {
        ThrowIfEmpty("Cannot take elements from an empty buffer.");
        finish = Retreat(finish);
        buffer[finish] = T{};
        --count;
    }
    void PopFront() {
        ThrowIfEmpty("Cannot take elements from an empty buffer.");
        buffer[start] = T{};
        start = Advance(start);
        --count;
    }
    /// The slots keep what they held.
    void Clear() { count = start = finish = 0; }

    /// Front to back.
    std::vector<T> ToArray() const {
        std::vector<T> items;
        items.reserve(count);
        for (const T& item : *this) items.push_back(item);
        return items;
    }

    /// Front to back, over the live slots.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const CircularBuffer* ring, int index) : _ring(ring), _index(index) {}
        const T& operator*() const { return _ring->buffer[_ring->RawPosition(_index)]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const CircularBuffer* _ring = nullptr;
        int _index = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count}; }

private:
    void ThrowIfEmpty(const char* message) const {
        if (IsEmpty()) throw std::logic_error(message);
    }
    int Position(int index) const {
        if (IsEmpty()) throw std::out_of_range(engine::Format("Cannot access index {0}. Buffer is empty", index));
        if (index < 0 || index >= count)
            throw std::out_of_range(engine::Format("Cannot access index {0}. Buffer size is {1}", index, count));
        return RawPosition(index);
    }
    int RawPosition(int index) const { return index < Capacity() - start ? start + index : start + index - Capacity(); }
    int Advance(int position) const { return position + 1 == Capacity() ? 0 : position + 1; }
    int Retreat(int position) const { return (position == 0 ? Capacity() : position) - 1; }

    std::vector<T> buffer;
    int start = 0;
    int finish = 0; ///< One past the back: where the next PushBack writes.
    int count = 0;
};

} // namespace sequora::studio

#pragma once

#include "engine/core/format.h"

#include <stdexcept>
#include <vector>

namespace sequora::studio {

/// A collection with a current position that moves round and round.
template <class T> class ICircularCollection {
public:
    virtual ~ICircularCollection() = default;

    // The collection.
    virtual void Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    virtual void CopyTo(std::vector<T>& target, int arrayIndex) const = 0;
    virtual bool Remove(const T& item) = 0;
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;

    // Its own enumerator: one position, shared by every enumeration.
    virtual ICircularCollection& GetEnumerator() = 0;
    virtual bool MoveNext() = 0;
    virtual const T& Current() const = 0;
    virtual void Reset() = 0;
    virtual void Dispose() = 0;

    virtual const T& CurrentCycled() const = 0;
    virtual int CurrentIndex() const = 0;
    virtual const T& Next() = 0;
    virtual const T& Previous() = 0;
    virtual const T& GetElement(int index) const = 0;
    virtual void SetIndex(int value) = 0;
};

/// An array whose current position Next and Previous move cyclically. It starts before the first element. An index
/// that leads outside the elements, as an empty collection or one set from outside may give, is refused.
template <class T> class CircularCollection final : public ICircularCollection<T> {
public:
    explicit CircularCollection(std::vector<T> collection) : array(std::move(collection)) {}

    const T& CurrentCycled() const override { return Read(currentIndex); }
    int CurrentIndex() const override { return currentIndex; }
    const T& Next() override {
        RefuseIfEmpty();
        currentIndex = (currentIndex + 1) % Count();
        return Read(currentIndex);
    }
    const T& Previous() override {
        RefuseIfEmpty();
        currentIndex = currentIndex - 1 < 0 ? Count() - 1 : currentIndex - 1;
        return Read(currentIndex);
    }
    /// Wrapped into the elements: -1 is the last.
    const T& GetElement(int index) const override {
        RefuseIfEmpty();
        return Read(((index % Count()) + Count()) % Count());
    }
    /// Kept as given; a read through it is checked.
    void SetIndex(int value) override { currentIndex = value; }

    int Count() const override { return static_cast<int>(array.size()); }
    bool IsReadOnly() const override { return false; }
    void Add(const T& item) override {
        std::vector<T> longer(array);
        longer.push_back(item);
        array = std::move(longer);
    }
    void Clear() override {
        array = {};
        currentIndex = enumerationIndex = -1;
    }
    bool Contains(const T& item) const override { return std::ranges::find(array, item) != array.end(); }
    void CopyTo(std::vector<T>& target, int arrayIndex) const override {
        if (arrayIndex < 0 || arrayIndex >= static_cast<int>(target.size())) throw std::out_of_range("arrayIndex");
        if (static_cast<int>(target.size()) - arrayIndex < Count())
            throw std::invalid_argument("Target array is too small");
        std::copy(array.begin(), array.end(), target.begin() + arrayIndex);
    }
    bool Remove(const T& item) override {
        const auto found = std::ranges::find(array, item);
        if (found == array.end()) return false;
        const int position = static_cast<int>(found - array.begin());
        std::vector<T> shorter(array);
        shorter.erase(shorter.begin() + position);
        array = std::move(shorter);
        if (currentIndex >= position && currentIndex > 0) --currentIndex;
        return true;
    }

    ICircularCollection<T>& GetEnumerator() override {
        enumerationIndex = -1;
        return *this;
    }
    bool MoveNext() override { return ++enumerationIndex < Count(); }
    const T& Current() const override { return Read(enumerationIndex); }
    void Reset() override { enumerationIndex = -1; }
    void Dispose() override {}

private:
    void RefuseIfEmpty() const {
        if (array.empty()) throw std::out_of_range("The circular collection is empty");
    }
    const T& Read(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range(engine::Format("Index {0} is outside the {1} elements", index, Count()));
        return array[index];
    }

    std::vector<T> array;
    int currentIndex = -1;
    int enumerationIndex = -1;
};

/// Keeps the current index of another circular collection in preferences under a key of its own. It loads only
/// when asked; a stored index outside the elements is refused.
template <class T> class SavableCircularCollection final : public ICircularCollection<T> {
public:
    static constexpr const char* indexSaveKey = "_index";

    SavableCircularCollection(ICircularCollection<T>& circularCollection, std::string saveKeyPrefix)
        : saveKeyPrefix(std::move(saveKeyPrefix)), circularCollection(circularCollection) {}

    std::string SaveKey() const { return saveKeyPrefix + indexSaveKey; }
    void Save() const;
    /// False, and nothing changes, if the stored index is neither -1 nor one of the elements.
    bool Load();

    const T& Next() override {
        circularCollection.Next();
        Save();
        return circularCollection.CurrentCycled();
    }
    const T& Previous() override {
        circularCollection.Previous();
        Save();
        return circularCollection.CurrentCycled();
    }
    void SetIndex(int value) override {
        circularCollection.SetIndex(value);
        Save();
    }
    void Clear() override {
        circularCollection.Clear();
        Save();
    }
    bool Remove(const T& item) override {
        const bool removed = circularCollection.Remove(item);
        Save();
        return removed;
    }
    void Add(const T& item) override { circularCollection.Add(item); }

    const T& CurrentCycled() const override { return circularCollection.CurrentCycled(); }
    int CurrentIndex() const override { return circularCollection.CurrentIndex(); }
    const T& GetElement(int index) const override { return circularCollection.GetElement(index); }
    int Count() const override { return circularCollection.Count(); }
    bool IsReadOnly() const override { return circularCollection.IsReadOnly(); }
    bool Contains(const T& item) const override { return circularCollection.Contains(item); }
    void CopyTo(std::vector<T>& target, int arrayIndex) const override {
        circularCollection.CopyTo(target, arrayIndex);
    }
    ICircularCollection<T>& GetEnumerator() override { return circularCollection.GetEnumerator(); }
    bool MoveNext() override { return circularCollection.MoveNext(); }
    const T& Current() const override { return circularCollection.Current(); }
    void Reset() override { circularCollection.Reset(); }
    void Dispose() override { circularCollection.Dispose(); }

private:
    std::string saveKeyPrefix;
    ICircularCollection<T>& circularCollection;
};

namespace detail {
int ReadCircularIndex(const std::string& key);
void WriteCircularIndex(const std::string& key, int index);
} // namespace detail

template <class T> void SavableCircularCollection<T>::Save() const {
    detail::WriteCircularIndex(SaveKey(), circularCollection.CurrentIndex());
}

template <class T> bool SavableCircularCollection<T>::Load() {
    const int index = detail::ReadCircularIndex(SaveKey());
    if (index < -1 || index >= circularCollection.Count()) return false;
    circularCollection.SetIndex(index);
    return true;
}

} // namespace sequora::studio

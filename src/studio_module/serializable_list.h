#pragma once

#include <vector>

namespace sequora::studio {

/// A list that copies itself into a stored array before it is stored and back after it is loaded.
template <class T> class SerializableList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    void OnBeforeSerialize() { items.assign(this->begin(), this->end()); }
    void OnAfterDeserialize() { this->assign(items.begin(), items.end()); }

    /// The stored form.
    std::vector<T> items;
};

} // namespace sequora::studio

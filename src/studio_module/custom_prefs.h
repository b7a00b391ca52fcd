#pragma once

#include "engine/storage/json.h"
#include "studio_module/type_registry.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace sequora::studio {

/// A stored text that does not read back as the type asked for.
class JsonReaderError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whole records in the preferences, as JSON that starts with a "$type" member naming the record's registered type,
/// so that the same concrete type comes back.
class CustomPrefs {
public:
    /// None if nothing is stored under the key. Text that is not JSON of a registered type assignable to T is a
    /// JsonReaderError.
    template <class T> static std::shared_ptr<T> GetObjectValue(const std::string& key) {
        const std::shared_ptr<Reflected> value = ReadObject(key, TypeRegistry::Current().Of<T>());
        return std::dynamic_pointer_cast<T>(value);
    }
    template <class T> static void SetObjectValue(const T* obj, const std::string& key) { WriteObject(obj, key); }

    /// The typed JSON of a registered object, or null.
    static std::string ToTypedJson(const Reflected* object);
    /// Reads typed JSON, accepting only registered types that `expected` is assignable from.
    static std::shared_ptr<Reflected> FromTypedJson(std::string_view text, const TypeInfo& expected);
    static std::shared_ptr<Reflected> ReadTyped(const engine::JsonIn& in, const TypeInfo& expected);
    static void WriteTyped(engine::JsonOut out, const Reflected* object);

private:
    static std::shared_ptr<Reflected> ReadObject(const std::string& key, const TypeInfo& expected);
    static void WriteObject(const Reflected* object, const std::string& key);
};

/// Base of the records that a DataSaveHolder keeps.
class DataSaveHolderData : public Reflected {};

/// Owns one record in the preferences for its lifetime: it loads it, or makes and stores a new one, when it is made,
/// and stores it again on request.
template <class T> class DataSaveHolder {
public:
    virtual ~DataSaveHolder() = default;

    const std::string& PrefsKey() const { return prefsKey; }
    void SaveData() { CustomPrefs::SetObjectValue(data.get(), prefsKey); }

protected:
    /// The key is given here, since it is needed before the holder is made.
    explicit DataSaveHolder(std::string key) : prefsKey(std::move(key)) {
        data = CustomPrefs::GetObjectValue<T>(prefsKey);
        if (!data) data = std::make_shared<T>();
        // Written back at once, in the current form.
        SaveData();
    }

    std::shared_ptr<T> data;

private:
    std::string prefsKey;
};

} // namespace sequora::studio

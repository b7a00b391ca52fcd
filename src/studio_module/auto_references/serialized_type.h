#pragma once

#include "studio_module/type_registry.h"

#include <string>

namespace sequora::studio {

/// A type kept by its name: the full name, ", " and the name of the code module that defines it.
class SerializedType {
public:
    static constexpr const char* EMPTY_CLASS = "(None)";
    static constexpr const char* DESERIALIZE_EXCEPTION_MESSAGE = "Serialized class cannot be deserialized";
    static constexpr const char* SEPARATOR = ", ";

    SerializedType() = default;
    SerializedType(const TypeInfo& type) { SetType(&type); }
    /// An empty name holds no type; any other must resolve.
    explicit SerializedType(std::string_view qualifiedName);

    const TypeInfo* Type() const { return type; }
    /// No type is a std::invalid_argument.
    void SetType(const TypeInfo* value);
    const std::string& SerializedName() const { return serializedName; }
    static std::string GetSerializedName(const TypeInfo* type);

    /// Resolves the stored name; one that names no type is a std::invalid_argument.
    void OnAfterDeserialize();
    void OnBeforeSerialize() {}
    /// The full name; "(None)" without a type.
    std::string ToString() const;

    /// For loading: the stored form.
    std::string serializedName;

private:
    const TypeInfo* type = nullptr;
};

} // namespace sequora::studio

#include "studio_module/auto_references/serialized_type.h"

#include <map>
#include <stdexcept>

namespace sequora::studio {
namespace {

struct TypeMap final : engine::Module {
    std::map<std::string, const TypeInfo*, std::less<>> ByName;
};

} // namespace

SerializedType::SerializedType(std::string_view qualifiedName) {
    if (qualifiedName.empty()) return;
    const TypeInfo* resolved = TypeRegistry::Current().FindByQualifiedName(qualifiedName);
    if (!resolved)
        throw std::invalid_argument(std::string(DESERIALIZE_EXCEPTION_MESSAGE) + ": " + std::string(qualifiedName));
    SetType(resolved);
}

void SerializedType::SetType(const TypeInfo* value) {
    if (!value) throw std::invalid_argument("A serialized type needs a type");
    type = value;
    serializedName = GetSerializedName(value);
    engine::World::Get<TypeMap>().ByName.insert_or_assign(serializedName, value);
}

std::string SerializedType::GetSerializedName(const TypeInfo* type) {
    return type ? type->FullName + SEPARATOR + type->ModuleName : std::string();
}

void SerializedType::OnAfterDeserialize() {
    type = nullptr;
    if (serializedName.empty()) return;
    auto& map = engine::World::Get<TypeMap>().ByName;
    if (const auto found = map.find(serializedName); found != map.end()) {
        type = found->second;
        return;
    }
    type = TypeRegistry::Current().FindByQualifiedName(serializedName);
    if (!type) throw std::invalid_argument(std::string(DESERIALIZE_EXCEPTION_MESSAGE) + ": " + serializedName);
    map.emplace(serializedName, type);
}

std::string SerializedType::ToString() const { return !type || type->FullName.empty() ? EMPTY_CLASS : type->FullName; }

} // namespace sequora::studio

#include "studio_module/custom_prefs.h"

#include "engine/storage/preferences.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace sequora::studio {

std::string CustomPrefs::ToTypedJson(const Reflected* object) {
    return WriteJsonText([&](JsonOut out) { WriteTyped(out, object); });
}

void CustomPrefs::WriteTyped(JsonOut out, const Reflected* object) {
    if (!object) {
        out.Raw() = nullptr;
        return;
    }
    const TypeInfo& type = object->GetType();
    out.BeginObject();
    out.Member("$type").Write(type.QualifiedName());
    if (type.WriteFields) type.WriteFields(*object, out);
}

std::shared_ptr<Reflected> CustomPrefs::ReadTyped(const JsonIn& in, const TypeInfo& expected) {
    if (in.IsNull()) return nullptr;
    const Json& raw = in.Raw();
    const auto named = raw.is_object() ? raw.find("$type") : raw.end();
    if (named == raw.end() || !named->is_string()) throw JsonReaderError("The stored object does not name its type");
    const std::string name = named->get<std::string>();
    // The stored name may choose only among the types that the caller could have stored.
    const TypeInfo* type = TypeRegistry::Current().FindByQualifiedName(name);
    if (!type || !expected.IsAssignableFrom(*type) || !type->Make || !type->ReadFields)
        throw JsonReaderError("\"" + name + "\" is not a stored form of " + expected.FullName);
    std::shared_ptr<Reflected> object = type->Make();
    type->ReadFields(*object, in);
    return object;
}

std::shared_ptr<Reflected> CustomPrefs::FromTypedJson(std::string_view text, const TypeInfo& expected) {
    std::shared_ptr<Reflected> object;
    const std::vector<std::string> problems =
        ReadJsonText(text, [&](const JsonIn& in) { object = ReadTyped(in, expected); });
    if (!problems.empty()) throw JsonReaderError(problems.front());
    return object;
}

std::shared_ptr<Reflected> CustomPrefs::ReadObject(const std::string& key, const TypeInfo& expected) {
    const Preferences& preferences = Preferences::Current();
    if (!preferences.HasKey(key)) return nullptr;
    return FromTypedJson(preferences.GetString(key), expected);
}

void CustomPrefs::WriteObject(const Reflected* object, const std::string& key) {
    Preferences::Current().SetString(key, ToTypedJson(object));
}

} // namespace sequora::studio

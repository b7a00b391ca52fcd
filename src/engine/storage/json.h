#pragma once

#include "engine/core/calendar.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/fields.h"
#include "engine/core/format.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

/// Records to and from JSON, with fields by name and enumerations by value name. Beside numbers, texts and records
/// it knows vectors ([x, y, z]), colours ("#RRGGBB"), curves, dates, lists, arrays, maps, optionals and shared
/// pointers. Any other type may supply `void ReadFrom(const JsonIn&)` and `void WriteTo(JsonOut) const`.
namespace engine {

using Json = nlohmann::ordered_json;

/// A place in a document that is being read. A value that does not fit is left as it was, and a problem is noted
/// with the path to it; the caller decides whether problems matter.
class JsonIn {
public:
    JsonIn(const Json& value, std::vector<std::string>& problems, std::string path = {});

    /// False if this value as a whole was unusable.
    template <class T> bool Read(T& value) const;

    bool IsNull() const;
    const Json& Raw() const { return _value; }
    /// Notes a problem here, and returns false.
    bool Fail(std::string_view problem) const;
    /// For a record's `void Check(const JsonIn&) const`, which runs after it has been read.
    void Require(bool holds, std::string_view field, std::string_view rule) const;

    /// Both fail if the value is of another kind.
    bool ForEachMember(const std::function<void(const std::string& key, const JsonIn&)>& visit) const;
    bool ForEachItem(const std::function<void(const JsonIn&)>& visit) const;

private:
    bool ReadPlain(bool& value) const;
    bool ReadPlain(std::string& value) const;
    bool ReadPlain(float& value) const;
    bool ReadPlain(double& value) const;
    bool ReadPlain(Vec2& value) const { return ReadFloats(&value.x, 2); }
    bool ReadPlain(Vec3& value) const { return ReadFloats(&value.x, 3); }
    bool ReadPlain(Vec4& value) const { return ReadFloats(&value.x, 4); }
    bool ReadPlain(Color& value) const;
    bool ReadPlain(Curve& value) const;
    bool ReadPlain(DateTime& value) const;
    bool ReadFloats(float* values, std::size_t count) const;
    bool ReadWhole(std::int64_t& value, std::int64_t minimum, std::int64_t maximum) const;
    template <class T> bool ReadRecord(T& record) const;
    template <class T> bool ReadMap(T& map) const;
    template <class T> bool ReadList(T& list) const;
    std::string PathTo(std::string_view field) const;

    const Json& _value;
    std::vector<std::string>& _problems;
    std::string _path;
};

/// A place in a document that is being written.
class JsonOut {
public:
    explicit JsonOut(Json& value) : _value(value) {}

    template <class T> void Write(const T& value);

    Json& Raw() { return _value; }
    void BeginObject();
    void BeginList();
    /// The result is good until the next member or item is added.
    JsonOut Member(std::string_view key);
    JsonOut Item();

private:
    void WritePlain(bool value);
    void WritePlain(std::int64_t value);
    void WritePlain(float value);
    void WritePlain(double value);
    void WritePlain(const std::string& value);
    void WritePlain(Color value) { WritePlain(value.ToHex()); }
    void WritePlain(DateTime value) { WritePlain(value.ToString()); }
    void WritePlain(const Curve& value);
    template <int N> void WritePlain(const glm::vec<N, float>& value) {
        for (int index = 0; index < N; ++index) Item().WritePlain(value[index]);
    }

    Json& _value;
};

/// Parses `text` (comments are allowed) and hands it to `read`. Returns the problems met.
std::vector<std::string> ReadJsonText(std::string_view text, const std::function<void(const JsonIn&)>& read);
/// One line if `indent` is negative.
std::string WriteJsonText(const std::function<void(JsonOut)>& write, int indent = -1);

/// Fills what it can of `value`, and returns the problems met.
template <class T> std::vector<std::string> FromJson(std::string_view text, T& value) {
    return ReadJsonText(text, [&](const JsonIn& in) { in.Read(value); });
}
template <class T> std::string ToJson(const T& value, int indent = -1) {
    return WriteJsonText([&](JsonOut out) { out.Write(value); }, indent);
}

} // namespace engine

#include "engine/storage/json_types.h"

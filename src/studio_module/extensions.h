#pragma once

#include "engine/core/format.h"
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace engine {
struct Curve;
}

namespace sequora::studio {

struct TypeInfo;

/// Small helpers of the module: texts, numbers, vectors and type discovery.
namespace Extensions {

/// "[1, 2, 3]"; "[]" when empty.
template <class Collection> std::string CollectionToString(const Collection& collection) {
    std::string text = "[";
    std::size_t count = 0;
    for (const auto& element : collection) {
        if constexpr (requires { element == nullptr; })
            text += element == nullptr ? std::string() : engine::ToText(*element);
        else if constexpr (std::is_floating_point_v<std::decay_t<decltype(element)>>)
            text += engine::ToText(element);
        else
            text += engine::ToText(element);
        text += ", ";
        ++count;
    }
    if (count > 0) text.resize(text.size() - 2);
    return text + "]";
}

/// Replaces "{0}", "{1}", ... by the arguments and reports a mismatch through the log instead of failing: the text
/// then comes back unchanged.
std::string SafeStringFormat(const char* text, const std::vector<std::string>& arguments);
template <class... Args> std::string SafeStringFormat(const char* text, const Args&... arguments) {
    return SafeStringFormat(text, std::vector<std::string>{engine::ToText(arguments)...});
}
template <class... Args> std::string Format(std::string_view formatString, const Args&... arguments) {
    return engine::Format(formatString, arguments...);
}
void CopyToClipboard(const std::string& text);

/// 0 for none; the sum is taken from the last element to the first.
float CalculateAverage(const std::vector<float>& values);
float CalculateAverage(const std::vector<int>& values);
/// Sorts the values in place and takes the one at half the count: the upper middle for an even count.
template <class T> T GetMedian(std::vector<T>& values) {
    if (values.empty()) return T{};
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline float Sqr(float value) { return value * value; }
inline float SqrRt(float value) { return std::sqrt(value); }
inline bool IsApproximately(float first, float second) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(first), std::abs(second)), 8 * std::numeric_limits<float>::denorm_min());
    return std::abs(second - first) < tolerance;
}
inline bool IsApproximatelyZero(float value) {
    return std::abs(value) < std::max(1e-6f * std::abs(value), 8 * std::numeric_limits<float>::denorm_min());
}

inline engine::Vec2 To2D(engine::Vec3 vector) { return {vector.x, vector.z}; }
inline engine::Vec3 To3D(engine::Vec2 vector) { return {vector.x, 0, vector.y}; }
inline engine::Vec3 ToZeroY(engine::Vec3 vector) { return {vector.x, 0, vector.z}; }
template <class V> auto GetMin(const V& vector) {
    auto least = vector[0];
    for (int axis = 1; axis < V::length(); ++axis) least = std::min(least, vector[axis]);
    return least;
}
template <class V> auto GetMax(const V& vector) {
    auto most = vector[0];
    for (int axis = 1; axis < V::length(); ++axis) most = std::max(most, vector[axis]);
    return most;
}
inline float GetMiddleValue(engine::Vec3 vector) { return ((vector.x + vector.y) + vector.z) / 3; }
/// Between x and y, both included.
float GetRandom(engine::Vec2 range);
/// From x up to but not including y.
int GetRandom(glm::ivec2 range);
inline engine::Vec2 Sort(engine::Vec2 vector) { return {std::min(vector.x, vector.y), std::max(vector.x, vector.y)}; }
template <class V> V Abs(const V& vector) { return glm::abs(vector); }
inline float SqrMagnitude2D(engine::Vec2 a, engine::Vec2 b) { return glm::dot(a - b, a - b); }
inline float SqrMagnitude2D(engine::Vec3 a, engine::Vec3 b) { return SqrMagnitude2D(To2D(a), To2D(b)); }
inline float SqrMagnitude2D(engine::Vec3 a, engine::Vec2 b) { return SqrMagnitude2D(To2D(a), b); }
inline float SqrMagnitude2D(engine::Vec2 a, engine::Vec3 b) { return SqrMagnitude2D(a, To2D(b)); }
template <class A, class B> float Distance2D(A a, B b) { return std::sqrt(SqrMagnitude2D(a, b)); }

/// Every registered type that the predicate accepts, in the order of declaration.
std::vector<const TypeInfo*> GetAllMatchingTypes(const TypeInfo& baseType,
                                                 const std::function<bool(const TypeInfo&)>& predicate);
/// Concrete, not generic, and not the base itself.
std::vector<const TypeInfo*> GetImplementations(const TypeInfo& baseType);
/// Abstract and generic ones too.
std::vector<const TypeInfo*> GetAllImplementations(const TypeInfo& baseType);
/// Concrete ones, the base itself among them when it is concrete.
std::vector<const TypeInfo*> GetAssignableTypes(const TypeInfo& baseType);

} // namespace Extensions

namespace FileUtility {
/// "1023 B", "1.5 KB", "-1.5 KB": at most three decimals.
std::string GetBytesReadable(std::int64_t size);
} // namespace FileUtility

namespace MathUtility {
/// 0 while a whole transition time remains, rising to 1 at the end time.
float GetTimeFactor(float endTime, float currentTime, float transitionTime);
float GetInterpolateTime(float endTime, float currentTime, float transitionTime, const engine::Curve& curve);
} // namespace MathUtility

/// A stored range; nothing keeps Min below Max.
struct SerializableRange {
    float Min = 0;
    float Max = 0;

    /// Both ends included.
    float RandomValue() const;
    bool IsContains(float value) const { return Min <= value && value <= Max; }
};

struct SerializableRangeInt {
    int Min = 0;
    int Max = 0;

    /// Max excluded.
    int RandomValue() const;
    int RandomValueInclusive() const;
    bool IsContains(int value) const { return Min <= value && value <= Max; }
};

// Markers for editing tools and for users of the module; nothing reads them while the game runs.

enum class TypeHighlighting { All = 0, OnlyField = 1 };

struct ColorHtmlPropertyAttribute {
    ColorHtmlPropertyAttribute(std::string_view htmlColor, TypeHighlighting highlighting = TypeHighlighting::All);
    ColorHtmlPropertyAttribute(float r, float g, float b, float a,
                               TypeHighlighting highlighting = TypeHighlighting::All);
    engine::Vec4 Color{0};
    TypeHighlighting Highlighting = TypeHighlighting::All;
};

struct InheritorTypeAttribute {
    const TypeInfo* type = nullptr;
};

/// On a class: the type that reference injection offers by default.
struct DefaultReferenceAttribute {};
/// On a field or property: a member that reference injection fills.
struct FindReferenceAttribute {};

} // namespace sequora::studio

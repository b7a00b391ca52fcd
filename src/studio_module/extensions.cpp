#include "studio_module/extensions.h"

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/input/device.h"
#include "studio_module/custom_debug.h"
#include "studio_module/type_registry.h"

#include <charconv>
#include <cstdint>

namespace sequora::studio {
namespace Extensions {
namespace {

struct Placeholder {
    std::size_t At;
    std::size_t Length;
    /// None when the digits do not fit an integer: such an index names no argument.
    std::optional<int> Index;
};

std::vector<Placeholder> FindPlaceholders(std::string_view text) {
    std::vector<Placeholder> found;
    for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
        std::size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        if (end == at + 1 || end >= text.size() || text[end] != '}') continue;
        int index = 0;
        const auto [rest, fault] = std::from_chars(text.data() + at + 1, text.data() + end, index);
        found.push_back({at, end + 1 - at, fault == std::errc() ? std::optional(index) : std::nullopt});
    }
    return found;
}

template <class T> float Average(const std::vector<T>& values) {
    if (values.empty()) return 0;
    float sum = 0;
    for (auto value = values.rbegin(); value != values.rend(); ++value) sum += static_cast<float>(*value);
    return sum / static_cast<float>(values.size());
}

} // namespace

std::string SafeStringFormat(const char* text, const std::vector<std::string>& arguments) {
    if (!text) {
        CustomDebug::LogError("Text cannot be null!");
        return {};
    }
    std::string result = text;
    const std::vector<Placeholder> placeholders = FindPlaceholders(result);
    if (placeholders.size() != arguments.size()) {
        CustomDebug::LogError(fmt::format("Args count not equal string params count! String: <b>'{}'</b>", result));
        return result;
    }
    for (const Placeholder& placeholder : placeholders) {
        const std::string written(std::string_view(text).substr(placeholder.At, placeholder.Length));
        if (!placeholder.Index || *placeholder.Index >= static_cast<int>(arguments.size())) {
            CustomDebug::LogError(fmt::format("There is no index {} among the string params args!",
                                              written.substr(1, written.size() - 2)));
            continue;
        }
        for (std::size_t at = result.find(written); at != std::string::npos;
             at = result.find(written, at + arguments[*placeholder.Index].size()))
            result.replace(at, written.size(), arguments[*placeholder.Index]);
    }
    return result;
}

void CopyToClipboard(const std::string& text) { engine::device::CopyToClipboard(text); }

float CalculateAverage(const std::vector<float>& values) { return Average(values); }
float CalculateAverage(const std::vector<int>& values) { return Average(values); }

float GetRandom(engine::Vec2 range) { return engine::Random().Range(range.x, range.y); }
int GetRandom(glm::ivec2 range) { return engine::Random().Range(range.x, range.y); }

std::vector<const TypeInfo*> GetAllMatchingTypes(const TypeInfo& /*baseType*/,
                                                 const std::function<bool(const TypeInfo&)>& predicate) {
    std::vector<const TypeInfo*> matches;
    for (const auto& type : TypeRegistry::Current().All())
        if (predicate(*type)) matches.push_back(type.get());
    return matches;
}

std::vector<const TypeInfo*> GetImplementations(const TypeInfo& baseType) {
    return GetAllMatchingTypes(baseType, [&](const TypeInfo& type) {
        return baseType.IsAssignableFrom(type) && &type != &baseType && !type.IsAbstract && !type.IsGeneric;
    });
}

std::vector<const TypeInfo*> GetAllImplementations(const TypeInfo& baseType) {
    return GetAllMatchingTypes(
        baseType, [&](const TypeInfo& type) { return baseType.IsAssignableFrom(type) && &type != &baseType; });
}

std::vector<const TypeInfo*> GetAssignableTypes(const TypeInfo& baseType) {
    return GetAllMatchingTypes(
        baseType, [&](const TypeInfo& type) { return baseType.IsAssignableFrom(type) && !type.IsAbstract; });
}

} // namespace Extensions

std::string FileUtility::GetBytesReadable(std::int64_t size) {
    // The magnitude is unsigned, so that the smallest 64-bit size has one too.
    const std::uint64_t magnitude = size < 0 ? 0 - static_cast<std::uint64_t>(size) : static_cast<std::uint64_t>(size);
    const std::string sign = size < 0 ? "-" : "";
    if (magnitude < 1024) return sign + std::to_string(magnitude) + " B";
    static constexpr struct {
        int Power;
        const char* Unit;
    } units[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
    for (const auto& unit : units) {
        if (magnitude < (std::uint64_t{1} << unit.Power)) continue;
        const double value = static_cast<double>(magnitude >> (unit.Power - 10)) / 1024;
        std::string text = fmt::format("{:.3f}", value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return sign + text + " " + unit.Unit;
    }
    return {};
}

float MathUtility::GetTimeFactor(float endTime, float currentTime, float transitionTime) {
    return engine::Clamp01(1 - (endTime - currentTime) / transitionTime);
}

float MathUtility::GetInterpolateTime(float endTime, float currentTime, float transitionTime,
                                      const engine::Curve& curve) {
    return curve.Evaluate(GetTimeFactor(endTime, currentTime, transitionTime));
}

float SerializableRange::RandomValue() const { return engine::Random().Range(Min, Max); }
int SerializableRangeInt::RandomValue() const { return engine::Random().Range(Min, Max); }
int SerializableRangeInt::RandomValueInclusive() const { return engine::Random().Range(Min, Max + 1); }

ColorHtmlPropertyAttribute::ColorHtmlPropertyAttribute(std::string_view htmlColor, TypeHighlighting highlighting)
    : Highlighting(highlighting) {
    if (const auto color = engine::Color::Parse(htmlColor)) Color = {color->r, color->g, color->b, color->a};
}

ColorHtmlPropertyAttribute::ColorHtmlPropertyAttribute(float r, float g, float b, float a,
                                                       TypeHighlighting highlighting)
    : Color(r, g, b, a), Highlighting(highlighting) {}

} // namespace sequora::studio

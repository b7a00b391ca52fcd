#include "studio_module/system_information.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/input/screen.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "platform/device_facts.h"
#include "studio_module/extensions.h"
#include "studio_module/performance/performance_analytics.h"

#include <cxxabi.h>

using namespace engine;

namespace sequora::studio {
namespace {

std::string KindOf(const std::exception& fault) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(fault).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(fault).name();
}

std::string Bytes(std::int64_t megabytes) { return FileUtility::GetBytesReadable(megabytes * 1'048'576); }

struct LevelClock final : Module {
    double LoadedAt = 0;
    Subscription Watch = Scenes::OnSceneLoaded.Subscribe([this] { LoadedAt = Time::PreciseRealNow(); });
};

std::vector<InfoEntry> GraphicsDevice() {
    Display* display = World::Find<Display>();
    return {
        InfoEntry::Create("Device Name", display ? display->DeviceName() : std::string()),
        InfoEntry::Create("Device Vendor", display ? display->DeviceVendor() : std::string()),
        InfoEntry::Create("Device Version", display ? display->DeviceVersion() : std::string()),
        // The driver does not tell how much memory the card has.
        InfoEntry::Create("Graphics Memory", Bytes(0)),
        InfoEntry::Create("Max Tex Size", std::int64_t{display ? display->MaxTextureSize() : 0}),
    };
}

/// What the engine's OpenGL ES 3.0 pipeline offers on every device.
std::vector<InfoEntry> GraphicsFeatures() {
    const auto yes = [](const char* title, bool value) { return InfoEntry::Create(title, value); };
    const auto number = [](const char* title, std::int64_t value) { return InfoEntry::Create(title, value); };
    return {yes("UV Starts at top", false),
            number("Shader Level", 35),
            yes("Multi Threaded", false),
            yes("Hidden Service Removal (GPU)", false),
            yes("Uniform Array Indexing (Fragment Shaders)", true),
            yes("Shadows", true),
            yes("Raw Depth Sampling (Shadows)", true),
            yes("Motion Vectors", false),
            yes("Cubemaps", true),
            yes("Image Effects", true),
            yes("3D Textures", true),
            yes("2D Array Textures", true),
            yes("3D Render Textures", true),
            yes("Cubemap Array Textures", false),
            InfoEntry::Create("Copy Texture Support", std::string("Basic, Copy3D, DifferentTypes")),
            yes("Compute Shaders", false),
            yes("Instancing", true),
            yes("Hardware Quad Topology", false),
            yes("32-bit index buffer", true),
            yes("Sparse Textures", false),
            number("Render Target Count", 4),
            yes("Separated Render Targets Blend", false),
            number("Multisampled Textures", 0),
            number("Texture Wrap Mirror Once", 0),
            yes("Reversed Z Buffer", false)};
}

} // namespace

InfoEntry InfoEntry::Create(std::string title, std::function<InfoValue()> getter, bool isPrivate) {
    InfoEntry entry;
    entry.title = std::move(title);
    entry.isPrivate = isPrivate;
    entry.getter = std::move(getter);
    return entry;
}

InfoEntry InfoEntry::Create(std::string title, InfoValue value, bool isPrivate) {
    return Create(
        std::move(title), [value = std::move(value)] { return value; }, isPrivate);
}

InfoValue InfoEntry::Value() const {
    try {
        return getter ? getter() : InfoValue();
    } catch (const std::exception& fault) {
        return Format("Error ({0})", KindOf(fault));
    }
}

std::string InfoEntry::ValueText() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, float>)
                return ToText(value);
            else
                return ToText(value);
        },
        Value());
}

std::vector<std::string> StandardSystemInformationService::GetCategories() const {
    std::vector<std::string> titles;
    for (const auto& [title, entries] : info) titles.push_back(title);
    return titles;
}

std::vector<InfoEntry> StandardSystemInformationService::GetInfo(const std::string& category) const {
    for (const auto& [title, entries] : info)
        if (title == category) return entries;
    log::Error("[SystemInformationService] Category not found: {}", category);
    return {};
}

std::string StandardSystemInformationService::GetDefaultSetString(const std::string& category,
                                                                  const std::string& nameColor,
                                                                  const std::string& tickChar,
                                                                  const std::string& crossChar) const {
    return InfoBlockToString(GetInfo(category), nameColor, tickChar, crossChar);
}

std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>>
StandardSystemInformationService::CreateReport(bool includePrivate) const {
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> report;
    for (const auto& [title, entries] : info) {
        auto& rows = report.emplace_back(title, std::vector<std::pair<std::string, std::string>>{}).second;
        for (const InfoEntry& entry : entries)
            if (includePrivate || !entry.IsPrivate()) rows.emplace_back(entry.Title(), entry.ValueText());
    }
    return report;
}

std::string StandardSystemInformationService::InfoBlockToString(const std::vector<InfoEntry>& entries,
                                                                const std::string& nameColor,
                                                                const std::string& tickChar,
                                                                const std::string& crossChar) {
    if (entries.empty()) return {};
    const auto lengthOf = [](const std::string& text) {
        return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
    };
    int longest = 0;
    for (const InfoEntry& entry : entries) longest = std::max(longest, lengthOf(entry.Title()));
    std::string text;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const InfoEntry& entry = entries[index];
        if (index > 0) text += "\n";
        text += "<color=" + nameColor + ">" + entry.Title() + ": </color>";
        text += std::string(longest + 3 - lengthOf(entry.Title()), ' ');
        const InfoValue value = entry.Value();
        if (const bool* flag = std::get_if<bool>(&value))
            text += *flag ? tickChar : crossChar;
        else
            text += entry.ValueText();
    }
    return text;
}

std::vector<InfoEntry> StandardSystemInformationService::GetStatisticsSet() {
    // A disabled group has dropped its recorders, and reads as 0.
    const auto counter = [](const char* title, std::unique_ptr<CustomProfilerRecorder> RenderMetrics::*recorder) {
        return InfoEntry::Create(title, [recorder]() -> InfoValue {
            const PerformanceAnalytics* analytics = PerformanceAnalytics::Instance();
            const RenderMetrics* render = analytics ? &analytics->GetRenderMetrics() : nullptr;
            const bool isReadable = render && render->IsEnabled() && render->*recorder;
            return isReadable ? (render->*recorder)->CurrentValue() : std::int64_t{0};
        });
    };
    return {counter("Static Batches Count", &RenderMetrics::Batches),
            counter("Vertices Count", &RenderMetrics::Vertices), counter("Draw Calls Count", &RenderMetrics::DrawCalls),
            counter("Shadow Casters Count", &RenderMetrics::ShadowCaster),
            counter("SetPass Calls Count", &RenderMetrics::SetPassCalls)};
}

std::vector<StandardSystemInformationService::Category> StandardSystemInformationService::CreateDefaultSet() {
    const platform::DeviceFacts device = platform::ReadDeviceFacts();
    const Application& application = Application::Current();
    World::Get<LevelClock>();
    std::vector<Category> set;
    set.emplace_back("System", std::vector<InfoEntry>{
                                   InfoEntry::Create("Operating System", device.OperatingSystem),
                                   InfoEntry::Create("Device Name", device.DeviceName, true),
                                   InfoEntry::Create("Device Type", device.DeviceType),
                                   InfoEntry::Create("Device Model", device.DeviceModel),
                                   InfoEntry::Create("CPU Type", device.CpuType),
                                   InfoEntry::Create("CPU Count", std::int64_t{device.CpuCount}),
                                   InfoEntry::Create("System Memory", Bytes(device.SystemMemoryMegabytes)),
                               });
    if (device.BatteryState)
        set.emplace_back("Battery", std::vector<InfoEntry>{
                                        InfoEntry::Create("Status", device.BatteryState->Status),
                                        InfoEntry::Create("Battery Level", device.BatteryState->Level),
                                    });
    set.emplace_back("Sequora Engine", std::vector<InfoEntry>{
                                           InfoEntry::Create("Version", std::string("1.0")),
#ifdef NDEBUG
                                           InfoEntry::Create("Debug", false),
#else
                                           InfoEntry::Create("Debug", true),
#endif
                                           InfoEntry::Create("System Language", application.SystemLanguage),
                                           InfoEntry::Create("Platform", std::string("LinuxPlayer")),
                                           InfoEntry::Create("Install Mode", device.InstallMode),
                                           InfoEntry::Create("Sandbox", device.Sandbox),
                                           InfoEntry::Create("Native C++", std::string("Yes")),
                                           InfoEntry::Create("Application Version", application.Version),
                                       });
    set.emplace_back(
        "Display",
        std::vector<InfoEntry>{
            InfoEntry::Create("Resolution",
                              []() -> InfoValue { return Format("{0}x{1}", Screen::Width(), Screen::Height()); }),
            InfoEntry::Create("DPI", [device]() -> InfoValue { return device.Dpi; }),
            InfoEntry::Create("Fullscreen",
                              []() -> InfoValue {
                                  Display* display = World::Find<Display>();
                                  return display && display->IsFullScreen();
                              }),
            InfoEntry::Create("Fullscreen Mode",
                              []() -> InfoValue {
                                  Display* display = World::Find<Display>();
                                  return std::string(display && display->IsFullScreen() ? "FullScreenWindow"
                                                                                        : "Windowed");
                              }),
            InfoEntry::Create("Orientation",
                              []() -> InfoValue {
                                  return std::string(Screen::Width() >= Screen::Height() ? "LandscapeLeft"
                                                                                         : "Portrait");
                              }),
        });
    set.emplace_back("Runtime",
                     std::vector<InfoEntry>{
                         InfoEntry::Create("Play Time", []() -> InfoValue { return Time::RealNow(); }),
                         InfoEntry::Create("Level Play Time",
                                           []() -> InfoValue {
                                               return static_cast<float>(Time::PreciseRealNow() -
                                                                         World::Get<LevelClock>().LoadedAt);
                                           }),
                         InfoEntry::Create("Current Level",
                                           []() -> InfoValue {
                                               const std::string& name = World::Get<Scenes>().ActiveName();
                                               return Format("{0} (Index: {1})", name, name == "Loading" ? 0 : 1);
                                           }),
                         InfoEntry::Create("Quality Level",
                                           []() -> InfoValue {
                                               Renderer* renderer = World::Find<Renderer>();
                                               const int level = renderer ? renderer->Quality() : 0;
                                               static constexpr const char* names[] = {"Low", "Medium", "High"};
                                               return std::string(names[std::clamp(level, 0, 2)]) + " (" +
                                                      std::to_string(level) + ")";
                                           }),
                     });
    set.emplace_back("Features", std::vector<InfoEntry>{
                                     InfoEntry::Create("Location", device.SupportsLocation),
                                     InfoEntry::Create("Accelerometer", device.SupportsAccelerometer),
                                     InfoEntry::Create("Gyroscope", device.SupportsGyroscope),
                                     InfoEntry::Create("Vibration", device.SupportsVibration),
                                     InfoEntry::Create("Audio", device.SupportsAudio),
                                 });
    set.emplace_back("Graphics - Device", GraphicsDevice());
    set.emplace_back("Graphics - Features", GraphicsFeatures());
    return set;
}

} // namespace sequora::studio

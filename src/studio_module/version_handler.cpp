/*
 * Turns version texts into integers, compares the running version with the stored one and runs the
 * handlers whose condition fits. Initialize drives the sequence: HandleVersion publishes the
 * result in the world's VersionState, then calls the handlers from the settings, and only after
 * that is the running version stored. An exception on the way leaves the old version in the
 * preferences, so the next start compares with it again.
 */
#include "studio_module/version_handler.h"

#include "engine/input/application.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"
#include "studio_module/custom_debug.h"

#include <charconv>

using namespace engine;

namespace sequora::studio {
namespace {

// Until HandleVersion has run, this reads as Same with both numbers 0.
struct VersionState final : Module {
    VersionChangeInfo Info;
};

// None has no entry here, which is how TryCompare comes to answer false for it.
const std::map<VersionComparer, std::function<bool(const VersionChangeInfo&)>>& CompareFunction() {
    static const std::map<VersionComparer, std::function<bool(const VersionChangeInfo&)>> functions{
        {VersionComparer::NotEqual,
         [](const VersionChangeInfo& info) { return info.CurrentVersionNumber != info.LastVersionNumber; }},
        {VersionComparer::Less,
         [](const VersionChangeInfo& info) { return info.CurrentVersionNumber < info.LastVersionNumber; }},
        {VersionComparer::Greater,
         [](const VersionChangeInfo& info) { return info.CurrentVersionNumber > info.LastVersionNumber; }},
        {VersionComparer::Always, [](const VersionChangeInfo&) { return true; }},
    };
    return functions;
}

/// As the platform parses integers: white space around it and one sign are allowed.
std::optional<std::int32_t> ParseWhole(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values.
    const auto isSpace = [](char letter) { return std::isspace(static_cast<unsigned char>(letter)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but not a plus, so the plus has to go first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "3b" stops at the b and gives nothing, as does a value
    // beyond 32 bits.
    if (fault != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

// The pointers stay owned by the settings. Null entries keep their place so that HandleVersion can
// report them.
std::vector<IVersionChangeHandler*> VersionHandlerSettings::Handlers() const {
    std::vector<IVersionChangeHandler*> list;
    for (const auto& handler : handlers) {
        if (!handler) {
            list.push_back(nullptr);
            continue;
        }
        auto* asHandler = dynamic_cast<IVersionChangeHandler*>(handler.get());
        if (!asHandler) throw std::bad_cast();
        list.push_back(asHandler);
    }
    return list;
}

void VersionHandlerSettings::ReadFrom(const JsonIn& in) {
    in.ForEachMember([&](const std::string& field, const JsonIn& list) {
        if (field != "handlers") {
            list.Fail("is not a known field");
            return;
        }
        list.ForEachItem([&](const JsonIn& item) {
            std::string name;
            item.Read(name);
            const TypeInfo* type = TypeRegistry::Current().FindByFullName(name);
            // Make is empty for types that cannot be created this way, and calling an empty
            // function would throw, so it is tested first.
            std::shared_ptr<Reflected> made = type && type->Make ? type->Make() : nullptr;
            if (!made) item.Fail("names no settings asset");
            handlers.push_back(std::dynamic_pointer_cast<Asset>(made));
        });
    });
}

const VersionChangeInfo& VersionHandler::GetVersionChangeInfo() { return World::Get<VersionState>().Info; }

std::string VersionHandler::VersionPrefsKey() { return Application::Current().ProductName + "_VERSION"; }

std::string VersionHandler::LastVersion() { return Preferences::Current().GetString(VersionPrefsKey(), ZERO_VERSION); }

void VersionHandler::SetLastVersion(const std::string& version) {
    Preferences::Current().SetString(VersionPrefsKey(), version);
}

void VersionHandler::Initialize() {
    SelfInstancingSingleton::Initialize();
    // An instance that is not registered neither runs handlers nor touches the stored version.
    if (!IsRegistered()) return;
    HandleVersion();
    // This must follow HandleVersion, which reads the stored version; storing first would make
    // every comparison come out as Same.
    SetLastVersion(Application::Current().Version);
}

void VersionHandler::HandleVersion() {
    const std::int32_t current = AppVersionToInt(Application::Current().Version);
    // With nothing stored, "0.0.0" gives 0, so a first start at 1.2.3 is an Upgrade from 0 to
    // 1002003.
    const std::int32_t last = AppVersionToInt(LastVersion());
    // A reference into the shared state, filled before the loop because TryCompare reads it from
    // there.
    VersionChangeInfo& info = World::Get<VersionState>().Info;
    info = {current > last    ? VersionComparisonResult::Upgrade
            : current == last ? VersionComparisonResult::Same
                              : VersionComparisonResult::Downgrade,
            current, last};
    if (info.ComparisonResult == VersionComparisonResult::Same) return;
    for (IVersionChangeHandler* handler : VersionChangeHandlers()) {
        // Handlers earlier in the list have already run by now, and as the version is not stored,
        // they run again at the next start.
        if (!handler) throw std::invalid_argument("A version change handler is missing");
        // A handler without a condition is logged and skipped, and the ones after it still get
        // their turn.
        if (handler->GetVersionComparer() == VersionComparer::None) {
            const auto* reflected = dynamic_cast<const Reflected*>(handler);
            CustomDebug::LogError(Format("Game Version Processor <b>{0}</b> has <b>{1}</b> comparer!",
                                         reflected ? reflected->GetType().FullName : std::string("?"),
                                         VersionComparer::None));
            continue;
        }
        if (TryCompare(handler->GetVersionComparer())) handler->Execute(info);
    }
}

std::int32_t VersionHandler::AppVersionToInt(const std::string& version) {
    if (version.empty()) return 0;
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = version.find('.', start);
        // At the last part dot is npos, and substr cuts the oversized count down to the end of the
        // text.
        parts.emplace_back(std::string_view(version).substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 3) throw VersionFormatError("The version \"" + version + "\" has fewer than three parts");
    std::string joined;
    for (int index = 0; index < 3; ++index) {
        // A part that is not a whole number counts as 0, so "1.2b.3" becomes 1000003.
        const std::string digits = std::to_string(ParseWhole(parts[index]).value_or(0));
        // Padding to three digits keeps the order numeric: "1.10.0" gives 001010000, above
        // 001009000 for "1.9.0". This relies on parts from 0 to 999.
        joined += std::string(std::max<int>(0, POWER_FACTOR - static_cast<int>(digits.size())), '0') + digits;
    }
    const std::optional<std::int32_t> number = ParseWhole(joined);
    if (!number) throw VersionFormatError("The version \"" + version + "\" does not make a 32-bit number");
    return *number;
}

bool VersionHandler::TryCompare(VersionComparer comparer) {
    const auto found = CompareFunction().find(comparer);
    return found != CompareFunction().end() && found->second(GetVersionChangeInfo());
}

} // namespace sequora::studio

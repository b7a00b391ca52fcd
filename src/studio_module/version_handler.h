#pragma once

#include "studio_module/asset_singleton.h"
#include "studio_module/self_instancing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace sequora::studio {

/// When a version-change handler runs.
enum class VersionComparer : std::uint8_t { None = 0, NotEqual = 1, Greater = 2, Less = 3, Always = 4 };
enum class VersionComparisonResult : std::uint8_t { Same = 0, Upgrade = 1, Downgrade = 2 };

struct VersionChangeInfo {
    VersionComparisonResult ComparisonResult = VersionComparisonResult::Same;
    std::int32_t CurrentVersionNumber = 0;
    std::int32_t LastVersionNumber = 0;
};

/// Work to do once when the game's version has changed since the last start.
class IVersionChangeHandler {
public:
    virtual ~IVersionChangeHandler() = default;
    virtual VersionComparer GetVersionComparer() const = 0;
    virtual void Execute(VersionChangeInfo info) = 0;
};

/// A version text that cannot be turned into a number.
class VersionFormatError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// settings/studio/VersionHandlerSettings.json: the version-change handlers, in the order they run.
class VersionHandlerSettings final : public AssetSingleton<VersionHandlerSettings> {
public:
    STUDIO_REFLECTED(VersionHandlerSettings)

    /// Each is meant to be a handler; one that is not is an invalid-cast error, an absent one stays absent.
    std::vector<IVersionChangeHandler*> Handlers() const;

    /// {"handlers": ["Full.Type.Name", ...]}, each a registered settings asset.
    void ReadFrom(const engine::JsonIn& in);

    /// Settings assets, meant to be handlers.
    std::vector<std::shared_ptr<Asset>> handlers;
};

/// Compares the game's version with the one stored at the last start, publishes the result for the whole run, runs
/// the handlers of a change, and stores the version. All of it happens when the service is initialized.
class VersionHandler final : public SelfInstancingSingleton<VersionHandler> {
public:
    STUDIO_REFLECTED(VersionHandler)

    static constexpr int POWER_FACTOR = 3; ///< Digits per part of a version.
    static constexpr const char* ZERO_VERSION = "0.0.0";

    static const VersionChangeInfo& GetVersionChangeInfo();
    static std::int32_t CurrentVersionNumber() { return GetVersionChangeInfo().CurrentVersionNumber; }
    static std::int32_t LastVersionNumber() { return GetVersionChangeInfo().LastVersionNumber; }
    static VersionComparisonResult GetVersionComparisonResult() { return GetVersionChangeInfo().ComparisonResult; }

    /// The game's product name and "_VERSION".
    static std::string VersionPrefsKey();
    /// The version stored at the last start; ZERO_VERSION if none.
    static std::string LastVersion();
    static void SetLastVersion(const std::string& version);
    static std::vector<IVersionChangeHandler*> VersionChangeHandlers() {
        return VersionHandlerSettings::Instance().Handlers();
    }

    void Initialize() override;
    static void HandleVersion();
    /// "1.2.3" is 1002003; parts after the third are left out. Fewer than three parts, or a joined number beyond
    /// 32 bits, is a VersionFormatError.
    static std::int32_t AppVersionToInt(const std::string& version);
    /// False for a comparer that has no condition.
    static bool TryCompare(VersionComparer comparer);
};

} // namespace sequora::studio

#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/world.h"

#include <map>
#include <string>
#include <vector>

namespace sequora::publisher {

/// Dollar rates, downloaded once a run, so that purchases are reported in US dollars. Until a download has
/// succeeded every conversion gives 0.
class UsdCurrency final : public engine::Module {
public:
    /// Seconds of real time between passes over the addresses.
    static constexpr float RetryTime = 30;
    /// A rates document is small; a longer answer is not one.
    static constexpr std::size_t MaxDocumentBytes = 256 * 1024;

    /// Empties the rates and starts loading them from the first address that answers. Empty addresses are
    /// skipped; with none at all nothing is asked.
    static void Initialize(std::vector<std::string> addresses);
    /// `value` in dollars, or 0 for a currency without a rate. The code may be in either case.
    static float GetFrom(float value, std::string isoCode);
    /// Adds the rates of a document written one member a line, each line a currency's code and how many units
    /// of it a dollar buys. Lines that are not a code and a positive number, and codes seen before, are skipped.
    static void ParseRate(std::string_view json);
    static bool HasRates() { return !Current()._usdConversionRate.empty(); }
    static int Attempts() { return Current()._attempts; }

private:
    static UsdCurrency& Current() { return engine::World::Get<UsdCurrency>(); }
    static engine::Routine LoadRates(std::vector<std::string> addresses);

    /// Dollars per unit, by lower-case code.
    std::map<std::string, float> _usdConversionRate;
    int _attempts = 0;
};

} // namespace sequora::publisher

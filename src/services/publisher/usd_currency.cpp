/*
 * Downloads a rates document and turns it into a table of dollars per unit that GetFrom multiplies
 * by. Initialize clears the table and starts LoadRates, which tries the addresses in turn until
 * one succeeds and hands the body to ParseRate.
 */
#include "services/publisher/usd_currency.h"

#include "platform/http.h"
#include "services/publisher/routine_runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace sequora::publisher {
namespace {

std::string Lower(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsStripped(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '{' || c == '}' || c == '"' || c == ',' || c == '-';
}

} // namespace

void UsdCurrency::Initialize(std::vector<std::string> addresses) {
    UsdCurrency& currency = Current();
    currency._usdConversionRate.clear();
    currency._attempts = 0;
    std::erase_if(addresses, [](const std::string& address) { return address.empty(); });
    if (!addresses.empty()) RoutineRunner::Run(LoadRates(std::move(addresses)));
}

float UsdCurrency::GetFrom(float value, std::string isoCode) {
    const auto& rates = Current()._usdConversionRate;
    const auto found = rates.find(Lower(std::move(isoCode)));
    // With a stored rate of 2, a value of 10 gives 20.
    return found == rates.end() ? 0 : value * found->second;
}

void UsdCurrency::ParseRate(std::string_view json) {
    auto& rates = Current()._usdConversionRate;
    std::size_t start = 0;
    while (start <= json.size()) {
        // Without a further newline, find gives npos and min cuts it to the size; start then
        // passes the size and the loop ends after the last line.
        const std::size_t end = std::min(json.find('\n', start), json.size());
        std::string line(json.substr(start, end - start));
        start = end + 1;
        // The line "eur": 0.5, becomes eur:0.5 and is stored as 1 / 0.5 = 2 dollars a unit.
        std::erase_if(line, IsStripped);
        const std::size_t colon = line.find(':');
        // Exactly one colon is accepted, which drops bare braces and values that contain a colon,
        // such as a time.
        if (colon == std::string::npos || line.find(':', colon + 1) != std::string::npos) continue;
        const std::string code = line.substr(0, colon);
        const std::string number = line.substr(colon + 1);
        if (number.empty()) continue;
        float unitsPerDollar = 0;
        // The fixed format takes no exponent: in 1e3 parsing stops at the e, and the unread rest
        // gets the line skipped.
        const auto [rest, error] =
            std::from_chars(number.data(), number.data() + number.size(), unitsPerDollar, std::chars_format::fixed);
        // A broken line, a rate of nothing and a currency given twice are passed over, not taken as the end.
        if (error != std::errc() || rest != number.data() + number.size() || !std::isfinite(unitsPerDollar) ||
            unitsPerDollar <= 0 || rates.contains(code))
            continue;
        rates.emplace(code, 1 / unitsPerDollar);
    }
}

engine::Routine UsdCurrency::LoadRates(std::vector<std::string> addresses) {
    while (true) {
        for (const std::string& address : addresses) {
            // Counts requests, not passes: two failing addresses add 2 each round.
            ++Current()._attempts;
            const platform::HttpCall call =
                platform::Http::Current().Send({.Url = address, .MaxResponseBytes = MaxDocumentBytes});
            co_await engine::Until([&call] { return call.IsDone(); });
            if (call.Response().IsSuccess()) {
                ParseRate(call.Response().Body);
                co_return;
            }
        }
        // Reached only when each address has failed in this pass.
        co_await engine::RealSeconds(RetryTime);
    }
}

} // namespace sequora::publisher

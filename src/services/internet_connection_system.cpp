/*
 * Keeps two kinds of knowledge up to date: whether the game is online, and whether the player is
 * in one of three countries. Build fills in the settings, then Start takes the country from the
 * device and launches two independent routines. CheckConnection repeats for as long as it runs,
 * while CheckCountry asks a geolocation address once and can only narrow what the device said.
 * Both write _isOnline.
 */
#include "services/internet_connection_system.h"

#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "foundation/global_game_prefs.h"
#include "foundation/startup/initializer.h"
#include "platform/device_region.h"
#include "platform/http.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace sequora {

const RegionSettings& RegionSettings::Load() { return LoadSettings<RegionSettings>("services/region"); }

void RegionSettings::Check(const JsonIn& in) const {
    in.Require(TimeoutSeconds > 0, "TimeoutSeconds", "must be above 0");
    in.Require(CheckConnectPerSeconds > 0, "CheckConnectPerSeconds", "must be above 0");
}

// Start reads _address and the routines read the other fields, so they must be filled in before
// Start runs.
InternetConnectionSystem& InternetConnectionSystem::Build(Object& object, const RegionSettings& settings) {
    InternetConnectionSystem& system = object.Add<InternetConnectionSystem>();
    system._address = settings.GeolocationAddress;
    system._timeout = settings.TimeoutSeconds;
    system._connectivityAddress = settings.ConnectivityAddress;
    system._checkConnectPerSeconds = settings.CheckConnectPerSeconds;
    return system;
}

std::optional<std::string> InternetConnectionSystem::CountryOf(std::string_view answer) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    const auto code = parsed.find("country_code");
    // The code must be a string of two characters: "BR" passes, while "BRA", a number or a missing
    // field gives nullopt.
    if (code == parsed.end() || !code->is_string() || code->get<std::string>().size() != 2) return std::nullopt;
    return code->get<std::string>();
}

void InternetConnectionSystem::Start() {
    const std::string device = platform::DeviceRegion::Current().CountryCode();
    _isRussia = device == "RU";
    _isBrasil = device == "BR";
    _isChina = device == "CN";
    Preferences& preferences = Preferences::Current();
    // Read before the key is written below, because the choice of delay still needs the old
    // answer.
    const bool isFirstLaunch = !preferences.HasKey(GlobalGamePrefs::FirstLaunchCountry);
    if (isFirstLaunch) preferences.SetInt(GlobalGamePrefs::FirstLaunchCountry, 1);
    // With no address nothing is asked, and nothing is logged.
    if (!_address.empty())
        StartRoutine(CheckCountry(isFirstLaunch ? Initializer::CountryFirstInitializeTime
                                                : Initializer::CountryBaseInitializeTime));
    StartRoutine(CheckConnection());
}

Routine InternetConnectionSystem::CheckConnection() {
    while (true) {
        // With no connectivity address, _lastConnectionStatus is not updated by this loop, and
        // reachability is what can change the result.
        _isOnline = _lastConnectionStatus && platform::Http::Current().IsNetworkReachable();
        if (!_connectivityAddress.empty()) {
            // The interval doubles as the timeout: with 10, a request that times out is followed
            // by a 10-second wait, so such rounds are about 20 seconds apart.
            const platform::HttpCall call = platform::Http::Current().Send({.Method = platform::HttpMethod::Head,
                                                                            .Url = _connectivityAddress,
                                                                            .TimeoutSeconds = _checkConnectPerSeconds});
            while (!call.IsDone()) co_await NextFrame();
            RequestCallback(call.Response());
        }
        // Real time: a paused game still learns that the connection has come back.
        co_await RealSeconds(_checkConnectPerSeconds);
    }
}

void InternetConnectionSystem::RequestCallback(const platform::HttpResponse& result) {
    _lastConnectionStatus = result.IsSuccess();
    _isOnline = _lastConnectionStatus && platform::Http::Current().IsNetworkReachable();
}

Routine InternetConnectionSystem::CheckCountry(float delay) {
    co_await Seconds(delay);
    const platform::HttpCall call = platform::Http::Current().Send(
        {.Url = _address, .TimeoutSeconds = _timeout, .MaxResponseBytes = MaxAnswerBytes});
    while (!call.IsDone()) co_await RealSeconds(0.5f);
    // Set before the answer is examined, so it means that the lookup has ended, not that it
    // succeeded.
    _hasCheckedCountry = true;
    const platform::HttpResponse& answer = call.Response();
    if (!answer.IsSuccess() || answer.Body.empty()) co_return;
    // A malformed answer, or one without the code, is a failed lookup: the device's region stands.
    if (const std::optional<std::string> code = CountryOf(answer.Body)) OnCountry(*code);
}

// Each flag survives only if device and answer agree: a BR device with a US answer loses
// _isBrasil, while a US device with a BR answer does not gain it.
void InternetConnectionSystem::OnCountry(const std::string& code) {
    _isRussia = _isRussia && code == "RU";
    _isBrasil = _isBrasil && code == "BR";
    _isChina = _isChina && code == "CN";
    _isOnline = true;
}

} // namespace sequora

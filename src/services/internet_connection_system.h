#pragma once

#include "engine/core/fields.h"
#include "foundation/singleton_behaviour.h"

#include <optional>
#include <string>

namespace engine {
class JsonIn;
}

namespace platform {
struct HttpResponse;
}

namespace sequora {

/// settings/services/region.json.
struct RegionSettings {
    /// A web service that answers with a JSON object whose "country_code" is the caller's country. Empty: nothing
    /// is asked, and the device's region stands.
    std::string GeolocationAddress;
    float TimeoutSeconds = 10;
    /// An address that answers a HEAD request with any 2xx status while the internet can be reached. Empty: nothing
    /// is sent, and the game is online whenever the device reaches a network.
    std::string ConnectivityAddress;
    /// Real seconds between two connectivity checks; also the time-out of one.
    float CheckConnectPerSeconds = 5;
    ENGINE_FIELDS(GeolocationAddress, TimeoutSeconds, ConnectivityAddress, CheckConnectPerSeconds)

    static const RegionSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// Where the player is, and whether the game is online: the region flags come from the device's region, and one
/// lookup of the address's country narrows them half a second after start. A flag ends true only if the device and
/// the lookup agree, or the lookup failed and the device says so. Online means that the device reaches a network and
/// the last connectivity check, made every few seconds from start on, got an answer. It lives from the loading scene
/// on.
class InternetConnectionSystem final : public SingletonBehaviourDontDestroy<InternetConnectionSystem> {
public:
    /// An answer is a few hundred bytes; a longer one is not an answer.
    static constexpr std::size_t MaxAnswerBytes = 16 * 1024;

    static InternetConnectionSystem& Build(engine::Object& object,
                                           const RegionSettings& settings = RegionSettings::Load());

    bool IsOnline() const { return _isOnline; }
    bool IsOffline() const { return !_isOnline; }
    bool IsRussia() const { return _isRussia; }
    bool IsBrasil() const { return _isBrasil; }
    bool IsChina() const { return _isChina; }
    /// The lookup has answered, whether or not it was of use.
    bool HasCheckedCountry() const { return _hasCheckedCountry; }

    /// The country code of an answer; none for one that is not a JSON object with a two-letter "country_code".
    static std::optional<std::string> CountryOf(std::string_view answer);

private:
    void Start() override;
    engine::Routine CheckCountry(float delay);
    void OnCountry(const std::string& code);
    /// Endless: takes the last check's answer, asks again, and waits for the next round.
    engine::Routine CheckConnection();
    void RequestCallback(const platform::HttpResponse& result);

    std::string _address;
    float _timeout = 10;
    std::string _connectivityAddress;
    float _checkConnectPerSeconds = 5;
    /// The last check got an answer; true until one has failed.
    bool _lastConnectionStatus = true;
    bool _isOnline = true;
    bool _isRussia = false;
    bool _isBrasil = false;
    bool _isChina = false;
    bool _hasCheckedCountry = false;
};

} // namespace sequora

#pragma once

#include <cstdint>

namespace sequora::publisher {

/// Kinds of ad, as bit flags: a set of kinds is their bitwise OR.
enum class AdType : std::int32_t { Interstitial = 2, Rewarded = 4, Banner = 8, AppOpen = 16 };

constexpr AdType operator|(AdType a, AdType b) {
    return static_cast<AdType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasAny(AdType set, AdType kinds) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(kinds)) != 0;
}

/// Every kind, in the order in which tables of kinds are walked.
inline constexpr AdType AdTypeOrder[] = {AdType::Interstitial, AdType::Rewarded, AdType::Banner, AdType::AppOpen};

struct AdTypes {
    /// Every bit but the sign's.
    static constexpr AdType All = static_cast<AdType>(INT32_MAX);
    static constexpr AdType AllExcept(AdType except) {
        return static_cast<AdType>(INT32_MAX & ~static_cast<std::int32_t>(except));
    }
};

} // namespace sequora::publisher

/*
 * Loads the game services' settings and states the rules their values must meet, so that a bad
 * file shows up by field name.
 */
#include "services/game_services_settings.h"

#include "engine/core/enum.h"
#include "engine/storage/settings.h"

namespace sequora {

const GameServicesSettings& GameServicesSettings::Load() {
    return engine::LoadSettings<GameServicesSettings>("services/game_services");
}

void GameServicesSettings::Check(const engine::JsonIn& in) const {
    // Walks the enum rather than the map, so an achievement newly added to the enum fails the
    // check until it has a non-empty identifier.
    for (const AchievementNames achievement : engine::EnumValues<AchievementNames>) {
        const auto found = Achievements.find(achievement);
        in.Require(found != Achievements.end() && !found->second.empty(), "Achievements",
                   "needs an identifier for " + std::string(engine::EnumName(achievement)));
    }
    in.Require(!LeaderboardAndroidCode.empty(), "LeaderboardAndroidCode", "must not be empty");
    // Zero is allowed here, meaning no wait, while the two intervals below must be positive.
    in.Require(SignInDelay >= 0, "SignInDelay", "must be at least 0");
    in.Require(MinCallRateUsCooldown > 0, "MinCallRateUsCooldown", "must be above 0");
    in.Require(MinUpdateInterval > 0, "MinUpdateInterval", "must be above 0");
}

} // namespace sequora

#pragma once

#include "engine/core/fields.h"
#include "services/achievement_names.h"

#include <map>
#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/services/game_services.json: the game's project with the game services, and the pacing of its calls.
/// Times are seconds of game time.
struct GameServicesSettings {
    /// One identifier for each achievement.
    std::map<AchievementNames, std::string> Achievements;
    /// The board of detected symptoms.
    std::string LeaderboardAndroidCode;
    std::string LeaderboardIosCode;
    float SignInDelay = 3;
    /// The least play between two review prompts; the first also waits this long.
    float MinCallRateUsCooldown = 600;
    /// A rank asked for sooner after the last comes from the cache.
    float MinUpdateInterval = 60;
    ENGINE_FIELDS(Achievements, LeaderboardAndroidCode, LeaderboardIosCode, SignInDelay, MinCallRateUsCooldown,
                  MinUpdateInterval)

    static const GameServicesSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora

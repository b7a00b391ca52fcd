#pragma once

#include <string>

namespace sequora {

/// One line of the leaderboard.
struct LeaderboardScore {
    /// From 1.
    int Rank = 0;
    std::string Nickname;
    int Score = 0;
};

} // namespace sequora

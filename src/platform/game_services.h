#pragma once

#include "engine/scene/world.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct LeaderboardEntry {
    /// From 1.
    int Rank = 0;
    std::string UserId;
    long long Value = 0;
};

/// One answer of the leaderboard: the top rows asked for, and the player's own line if they have one.
struct LeaderboardScores {
    bool IsSuccess = false;
    std::vector<LeaderboardEntry> Scores;
    std::optional<LeaderboardEntry> PlayerScore;
};

/// The device's game services: sign-in, achievements, leaderboards and the store's review prompt. Every answer
/// comes in a later frame, on the main thread.
class GameServices : public engine::Module {
public:
    static GameServices& Current() { return engine::World::Get<GameServices>(); }

    /// Answers whether the player is now signed in.
    virtual void Authenticate(std::function<void(bool)> onDone) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// Makes these the services that the platform's social calls go to.
    virtual void Activate() = 0;
    /// The signed-in player's name as the services show it.
    virtual std::string PlayerName() const = 0;

    /// Percent, 100 unlocks. Answers whether the service took it.
    virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> onDone) = 0;
    virtual void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> onDone) = 0;
    /// The public all-time top `rows`; no answer at all if the service could not be asked.
    virtual void LoadScores(const std::string& leaderboardId, int rows,
                            std::function<void(std::optional<LeaderboardScores>)> onDone) = 0;

    /// Answers whether a review may be asked for now.
    virtual void RequestReviewFlow(std::function<void(bool)> onDone) = 0;
    /// Shows the store's own review prompt, and answers when it is gone.
    virtual void LaunchReviewFlow(std::function<void()> onDone) = 0;
};

} // namespace platform

#pragma once

#include "engine/storage/safe_file.h"
#include "platform/game_services.h"

#include <filesystem>
#include <map>
#include <set>

namespace platform {

/// Game services for a desktop: a local profile in the data folder, which signs in at once and keeps the unlocked
/// achievements and the best score of each leaderboard. It knows no other players, so its leaderboard holds the
/// signed-in player alone, in first place. The review prompt is written to the services log.
class DesktopGameServices final : public GameServices {
public:
    DesktopGameServices();

    void Authenticate(std::function<void(bool)> onDone) override;
    bool IsAuthenticated() const override { return _isAuthenticated; }
    void Activate() override {}
    std::string PlayerName() const override { return _name; }

    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> onDone) override;
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> onDone) override;
    void LoadScores(const std::string& leaderboardId, int rows,
                    std::function<void(std::optional<LeaderboardScores>)> onDone) override;

    void RequestReviewFlow(std::function<void(bool)> onDone) override;
    void LaunchReviewFlow(std::function<void()> onDone) override;

private:
    void Run(engine::Phase phase) override;
    void Later(std::function<void()> answer) { _answers.push_back(std::move(answer)); }
    void Read();
    /// Answers with whether the profile was written, once its writer thread has finished.
    void Write(std::function<void(bool)> onDone);

    engine::SafeFile _file;
    std::string _name;
    bool _isAuthenticated = false;
    std::set<std::string> _achievements;
    std::map<std::string, long long> _scores;
    std::vector<std::function<void()>> _answers;
    std::vector<std::function<void(bool)>> _writeAnswers;
};

} // namespace platform

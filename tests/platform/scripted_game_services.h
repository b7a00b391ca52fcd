#pragma once

#include "platform/app_update.h"
#include "platform/desktop/analytics_lines.h"
#include "platform/device_region.h"
#include "platform/due_answers.h"
#include "platform/game_services.h"
#include "platform/notifications.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

/// The analytics libraries, written down as the desktop writes them, but kept here for the test to read. The
/// answers that come later wait until the test gives them, from any thread.
class ScriptedAnalytics final : public platform::AnalyticsLines {
public:
    static ScriptedAnalytics& Install();
    static ScriptedAnalytics& Current() { return static_cast<ScriptedAnalytics&>(AnalyticsSdks::Current()); }

    /// Every line so far.
    std::vector<std::string> Lines() const;
    /// Those of one service, or of one call of it ("AppMetrica" or "AppMetrica.ReportEvent"), without the
    /// service and call members.
    std::vector<std::string> LinesOf(std::string_view what) const;
    void Clear();

    void AnswerFirebase(platform::DependencyStatus status);
    void AnswerFacebook();
    void AnswerAttribution(const platform::TextMap& attribution);
    bool IsFirebaseAsked() const { return static_cast<bool>(_firebase); }

    void FacebookInit(std::function<void()> onDone) override { _facebook = std::move(onDone); }
    void FirebaseCheckAndFixDependencies(std::function<void(platform::DependencyStatus)> onDone) override {
        _firebase = std::move(onDone);
    }
    void TenjinGetAttributionInfo(std::function<void(const platform::TextMap&)> onDone) override {
        _attribution.push_back(std::move(onDone));
    }

private:
    void Write(const std::string& line) override;

    mutable std::mutex _guard;
    std::vector<std::string> _lines;
    std::function<void()> _facebook;
    std::function<void(platform::DependencyStatus)> _firebase;
    std::vector<std::function<void(const platform::TextMap&)>> _attribution;
};

/// Game services that answer as the test says, one frame later, with a leaderboard of other players.
class ScriptedGameServices final : public platform::GameServices {
public:
    static ScriptedGameServices& Install();
    static ScriptedGameServices& Current() { return static_cast<ScriptedGameServices&>(GameServices::Current()); }

    bool SignsIn = true;
    bool TakesReports = true;
    bool ReviewMayAsk = true;
    std::string Name = "Ada";
    /// The board's rows from the top, and the player's place among them (from 1), or 0 for none.
    std::vector<platform::LeaderboardEntry> Board;
    int PlayerRank = 0;
    /// Answers arrive this many frames after the call.
    int AnswerFrames = 1;

    std::vector<std::string> Reported;
    std::vector<long long> Scores;
    int ScoreLoads = 0;
    int ReviewsLaunched = 0;

    /// A board of `count` players with falling scores.
    void FillBoard(int count, int playerRank);

    void Authenticate(std::function<void(bool)> onDone) override;
    bool IsAuthenticated() const override { return _isSignedIn; }
    void Activate() override {}
    std::string PlayerName() const override { return Name; }
    void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> onDone) override;
    void ReportScore(long long score, const std::string& leaderboardId, std::function<void(bool)> onDone) override;
    void LoadScores(const std::string& leaderboardId, int rows,
                    std::function<void(std::optional<platform::LeaderboardScores>)> onDone) override;
    void RequestReviewFlow(std::function<void(bool)> onDone) override;
    void LaunchReviewFlow(std::function<void()> onDone) override;

private:
    void Later(std::function<void()> answer) { _due.Add(AnswerFrames, std::move(answer)); }
    void Run(engine::Phase phase) override;

    bool _isSignedIn = false;
    DueAnswers _due;
};

class ScriptedNotifications final : public platform::Notifications {
public:
    static ScriptedNotifications& Install();

    int Initializations = 0;
    int Cancellations = 0;
    /// Those scheduled and not cancelled since.
    std::vector<platform::LocalNotification> Pending;

    void Initialize() override { ++Initializations; }
    void CancelAll() override {
        ++Cancellations;
        Pending.clear();
    }
    bool WasOpenedFromNotification() const override { return false; }
    void Send(const platform::LocalNotification& notification) override { Pending.push_back(notification); }
};

class ScriptedAppUpdate final : public platform::AppUpdate {
public:
    static ScriptedAppUpdate& Install();

    bool Supported = true;
    bool InfoSucceeds = true;
    int InfoRequests = 0;
    int UpdatesStarted = 0;

    bool IsSupported() const override { return Supported; }
    void RequestUpdateInfo(std::function<void(bool, const platform::AppUpdateInfo&)> onDone) override {
        ++InfoRequests;
        onDone(InfoSucceeds, {.IsUpdateAvailable = true, .AvailableVersion = "1.0.0.1"});
    }
    void StartImmediateUpdate(const platform::AppUpdateInfo&, bool, std::function<void()> onDone) override {
        ++UpdatesStarted;
        onDone();
    }
};

class ScriptedRegion final : public platform::DeviceRegion {
public:
    static ScriptedRegion& Install();
    static ScriptedRegion& Current() { return static_cast<ScriptedRegion&>(DeviceRegion::Current()); }

    std::string Code = "GB";
    std::string CountryCode() const override { return Code; }
};

/// The scripted form of the analytics, game services, notifications, update and region.
void InstallScriptedGameServices();

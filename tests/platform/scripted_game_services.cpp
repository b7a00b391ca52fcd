/*
 * Puts scripted analytics and game services into the world, so that tests choose the answers and
 * read back what was asked. Analytics lines gather in a list under a lock, while its callbacks
 * wait for a test to call the matching Answer method. Game service calls are queued in _due
 * instead, and Run steps that queue in the Input phase.
 */
#include "platform/scripted_game_services.h"

#include <nlohmann/json.hpp>

namespace {

// The cast down is sound because the installed object was made as a Form on the same line.
template <class Service, class Form> Form& Put() {
    return static_cast<Form&>(engine::World::Install<Service>(std::make_unique<Form>()));
}

} // namespace

ScriptedAnalytics& ScriptedAnalytics::Install() { return Put<platform::AnalyticsSdks, ScriptedAnalytics>(); }

void ScriptedAnalytics::Write(const std::string& line) {
    const std::scoped_lock lock(_guard);
    _lines.push_back(line);
}

// Returns a copy made under the lock, so the caller can walk through it while other threads go on
// writing.
std::vector<std::string> ScriptedAnalytics::Lines() const {
    const std::scoped_lock lock(_guard);
    return _lines;
}

// Splits at the first dot: "AppMetrica.ReportEvent" asks for that call alone, while "AppMetrica"
// takes the whole service and leaves the call member in the result. Each stored line has to be
// valid JSON, or the parse throws.
std::vector<std::string> ScriptedAnalytics::LinesOf(std::string_view what) const {
    const std::size_t dot = what.find('.');
    const std::string service(what.substr(0, dot));
    const std::string call = dot == std::string_view::npos ? "" : std::string(what.substr(dot + 1));
    std::vector<std::string> found;
    for (const std::string& text : Lines()) {
        nlohmann::json line = nlohmann::json::parse(text);
        if (line["service"] != service || (!call.empty() && line["call"] != call)) continue;
        line.erase("service");
        if (!call.empty()) line.erase("call");
        // The dump is compact with its keys in alphabetical order, so expected texts have to be
        // written that way.
        found.push_back(line.dump());
    }
    return found;
}

void ScriptedAnalytics::Clear() {
    const std::scoped_lock lock(_guard);
    _lines.clear();
}

void ScriptedAnalytics::AnswerFirebase(platform::DependencyStatus status) {
    // The slot is emptied before the call, so an answer is given once and the handler may ask
    // again. With nothing waiting, this does nothing.
    if (const auto answer = std::exchange(_firebase, {})) answer(status);
}

void ScriptedAnalytics::AnswerFacebook() {
    // The flag is set first so that the handler already finds Facebook initialized.
    SetFacebookInitialized();
    if (const auto answer = std::exchange(_facebook, {})) answer();
}

void ScriptedAnalytics::AnswerAttribution(const platform::TextMap& attribution) {
    // Answers everyone waiting, in the order they asked; a request made by a handler goes into the
    // fresh list and waits for the next answer.
    for (const auto& answer : std::exchange(_attribution, {})) answer(attribution);
}

ScriptedGameServices& ScriptedGameServices::Install() { return Put<platform::GameServices, ScriptedGameServices>(); }

// Scores fall by 10 a rank: 990 for the first, 980 for the second, and 0 at rank 100.
void ScriptedGameServices::FillBoard(int count, int playerRank) {
    Board.clear();
    for (int rank = 1; rank <= count; ++rank)
        Board.push_back({.Rank = rank, .UserId = "player-" + std::to_string(rank), .Value = 1000 - rank * 10});
    PlayerRank = playerRank;
}

void ScriptedGameServices::Authenticate(std::function<void(bool)> onDone) {
    Later([this, onDone = std::move(onDone)] {
        // SignsIn is read when the answer falls due, not when it was asked for, so a test can
        // still change it in between. The state is set before the callback, which may query it.
        _isSignedIn = SignsIn;
        onDone(SignsIn);
    });
}

void ScriptedGameServices::ReportProgress(const std::string& achievementId, double, std::function<void(bool)> onDone) {
    // The id is noted at once, even if TakesReports later makes the answer a refusal.
    Reported.push_back(achievementId);
    Later([this, onDone = std::move(onDone)] { onDone(TakesReports); });
}

void ScriptedGameServices::ReportScore(long long score, const std::string&, std::function<void(bool)> onDone) {
    Scores.push_back(score);
    Later([this, onDone = std::move(onDone)] { onDone(TakesReports); });
}

void ScriptedGameServices::LoadScores(const std::string&, int rows,
                                      std::function<void(std::optional<platform::LeaderboardScores>)> onDone) {
    ++ScoreLoads;
    // The rows are the top of the board, but the player's score is looked up on the whole of it.
    // With rows 3 and PlayerRank 7, the answer has three rows and Board[6] as the player's. A rank
    // of 0 or past the end leaves the player's score unset.
    Later([this, rows, onDone = std::move(onDone)] {
        platform::LeaderboardScores answer{.IsSuccess = true};
        for (const platform::LeaderboardEntry& entry : Board)
            if (static_cast<int>(answer.Scores.size()) < rows) answer.Scores.push_back(entry);
        if (PlayerRank > 0 && PlayerRank <= static_cast<int>(Board.size()))
            answer.PlayerScore = Board[static_cast<std::size_t>(PlayerRank - 1)];
        onDone(answer);
    });
}

void ScriptedGameServices::RequestReviewFlow(std::function<void(bool)> onDone) {
    Later([this, onDone = std::move(onDone)] { onDone(ReviewMayAsk); });
}

void ScriptedGameServices::LaunchReviewFlow(std::function<void()> onDone) {
    ++ReviewsLaunched;
    Later(std::move(onDone));
}

void ScriptedGameServices::Run(engine::Phase phase) {
    // Stepping in one phase only makes AnswerFrames count frames and not phases.
    if (phase == engine::Phase::Input) _due.Step();
}

ScriptedNotifications& ScriptedNotifications::Install() {
    return Put<platform::Notifications, ScriptedNotifications>();
}

ScriptedAppUpdate& ScriptedAppUpdate::Install() { return Put<platform::AppUpdate, ScriptedAppUpdate>(); }

ScriptedRegion& ScriptedRegion::Install() { return Put<platform::DeviceRegion, ScriptedRegion>(); }

void InstallScriptedGameServices() {
    ScriptedAnalytics::Install();
    ScriptedGameServices::Install();
    ScriptedNotifications::Install();
    ScriptedAppUpdate::Install();
    ScriptedRegion::Install();
}

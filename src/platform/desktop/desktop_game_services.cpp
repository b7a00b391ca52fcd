/*
 * Keeps the player's name, achievements and best scores in one JSON file and answers requests
 * through two queues that Run empties in the Input phase. A request goes into _answers as a
 * closure, which does its work when Run calls it. One that changes the profile then hands its
 * callback to Write, which parks it in _writeAnswers until the file is finished. The queue keeps
 * the order of the calls, so a score reported right after Authenticate already finds the player
 * signed in.
 */
#include "platform/desktop/desktop_game_services.h"

#include "engine/storage/safe_file.h"
#include "platform/desktop/json_lines_file.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view PlayerId = "local";

std::string AccountName() {
    // USER may be unset or set to nothing; both give "Player".
    const char* name = std::getenv("USER");
    return name && *name ? name : "Player";
}

} // namespace

DesktopGameServices::DesktopGameServices()
    : _file(engine::World::Current().Options().DataFolder / "game_services.json"), _name(AccountName()) {
    Read();
}

void DesktopGameServices::Read() {
    _file.Read([this](std::string_view text) {
        // With false as the last argument a syntax error throws nothing and gives a discarded
        // value, which is no object and so is refused below.
        const json profile = json::parse(text, nullptr, false);
        if (!profile.is_object()) return false;
        // Each field is checked by itself: a missing one, or one of the wrong type, keeps its
        // present value while the others still load.
        if (const auto name = profile.find("name"); name != profile.end() && name->is_string()) _name = *name;
        if (const auto unlocked = profile.find("achievements"); unlocked != profile.end() && unlocked->is_array())
            for (const json& id : *unlocked)
                if (id.is_string()) _achievements.insert(id.get<std::string>());
        if (const auto scores = profile.find("scores"); scores != profile.end() && scores->is_object())
            for (const auto& [board, value] : scores->items())
                if (value.is_number_integer()) _scores[board] = value.get<long long>();
        return true;
    });
}

void DesktopGameServices::Write(std::function<void(bool)> onDone) {
    const json profile{{"name", _name}, {"achievements", _achievements}, {"scores", _scores}};
    // The whole profile is written each time, not just the change.
    _file.WriteLater(profile.dump(2));
    // Kept until Run sees the writer idle, so the caller hears the result of the write and not
    // just that it was asked for.
    _writeAnswers.push_back(std::move(onDone));
}

void DesktopGameServices::Authenticate(std::function<void(bool)> onDone) {
    Later([this, onDone = std::move(onDone)] {
        _isAuthenticated = true;
        onDone(true);
    });
}

void DesktopGameServices::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> onDone) {
    Later([this, achievementId, percent, onDone = std::move(onDone)] {
        // Sign-in is tested when the queue runs, not when the method is called.
        if (!_isAuthenticated) return onDone(false);
        // Partial progress is not stored: 99.5 leaves the set as it was, yet the profile is still
        // written and the caller answered. Unlocking twice changes nothing, as this is a set.
        if (percent >= 100) _achievements.insert(achievementId);
        Write(onDone);
    });
}

void DesktopGameServices::ReportScore(long long score, const std::string& leaderboardId,
                                      std::function<void(bool)> onDone) {
    Later([this, score, leaderboardId, onDone = std::move(onDone)] {
        if (!_isAuthenticated) return onDone(false);
        // A board seen for the first time starts at 0. After 120, a report of 90 leaves 120.
        long long& best = _scores[leaderboardId];
        best = std::max(best, score);
        Write(onDone);
    });
}

void DesktopGameServices::LoadScores(const std::string& leaderboardId, int rows,
                                     std::function<void(std::optional<LeaderboardScores>)> onDone) {
    Later([this, leaderboardId, rows, onDone = std::move(onDone)] {
        if (!_isAuthenticated) return onDone(std::nullopt);
        // The player is the board's only entry, from their first sign-in on.
        const auto found = _scores.find(leaderboardId);
        const LeaderboardEntry player{
            .Rank = 1, .UserId = std::string(PlayerId), .Value = found == _scores.end() ? 0 : found->second};
        LeaderboardScores answer{.IsSuccess = true, .PlayerScore = player};
        // With no rows asked for the list stays empty, but PlayerScore is still given.
        if (rows > 0) answer.Scores.push_back(player);
        onDone(answer);
    });
}

void DesktopGameServices::RequestReviewFlow(std::function<void(bool)> onDone) {
    Later([onDone = std::move(onDone)] { onDone(true); });
}

void DesktopGameServices::LaunchReviewFlow(std::function<void()> onDone) {
    // The record is written at once; only the answer waits for Run.
    ServicesLog().Append(nlohmann::ordered_json{{"service", "Review"}, {"call", "LaunchReviewFlow"}}.dump());
    Later(std::move(onDone));
}

void DesktopGameServices::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input) return;
    // Finished writes are answered before the queued requests run, so a write begun by a request
    // below is answered in a later Input phase at the earliest. All waiting callbacks get the same
    // result.
    if (!_writeAnswers.empty() && !_file.IsWriting()) {
        const bool isWritten = _file.Finish();
        for (auto answers = std::exchange(_writeAnswers, {}); auto& answer : answers) answer(isWritten);
    }
    // The queue is moved into a local first, because an answer may make new requests. Those go
    // into the emptied member and wait for the next Input phase, without disturbing this loop.
    for (auto answers = std::exchange(_answers, {}); auto& answer : answers) answer();
}

} // namespace platform

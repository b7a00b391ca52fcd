/*
 * Owns the game's world and steps it by fixed frames, timing each one. Waiting, in all its forms,
 * comes down to Frame, which starts the game if need be, steps it, draws if asked, and then throws
 * if an error was logged. The two subscriptions made in the constructor outlive each world, so
 * errors and loaded saves are noticed across restarts. A restart drops the world and builds
 * another from the options, which carry the date and the seed from run to run.
 */
#include "playtest/session.h"

#include "app/folders.h"
#include "app/game.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_system.h"
#include "monetization/offers/offer_settings.h"
#include "playtest/failure.h"

#include <chrono>
#include <ctime>
#include <fstream>

using namespace engine;

namespace playtest {
namespace {

template <class Work> float MillisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The time that this thread has run, in milliseconds.
double ThreadMilliseconds() {
    // Counts the processor time of this thread alone, so time spent waiting or preempted shows up
    // in the wall clock figure but not here.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

Session::Session(SessionOptions options) : _options(std::move(options)) {
    _errorWatch = engine::log::OnLine.Subscribe([this](engine::log::Level level, std::string_view line) {
        // Keeps the first error only, as later ones often follow from it. It is stored instead of
        // thrown, so that no exception passes through the code that logs.
        if (level == engine::log::Level::Error && _firstError.empty()) _firstError = line;
    });
    _loadWatch = sequora::SaveSystem::OnLoadSave.Subscribe([this] { _isReady = true; });
}

void Session::StartFrom(std::string_view json) {
    if (HasStarted()) throw Failure("the game has already started");
    std::filesystem::create_directories(_options.DataFolder);
    // The JSON becomes the value under the save system's file name, written as it is. The
    // temporary stream closes at the end of the statement, so the file is complete before a game
    // can read it.
    std::ofstream(_options.DataFolder / "save.json")
        << fmt::format(R"({{"{}":{}}})", sequora::SaveSystem::FileName, json);
}

void Session::Start() {
    if (HasStarted()) return;
    WorldOptions options = sequora::FindFolders();
    options.DataFolder = _options.DataFolder;
    options.Seed = _options.Seed;
    options.Date = _options.Date;
    // Reset before the world exists, so that a load during the start is not wiped out afterwards.
    _isReady = false;
    _world.emplace(std::move(options));
    Screen::Resize(_options.Width, _options.Height);
    // The override needs a world, so a choice made earlier, or in the last run, is applied again
    // to each new one.
    SetPrompting(_isPrompting);
    sequora::StartGame(_options.Language);
}

void Session::SetPrompting(bool isPrompting) {
    _isPrompting = isPrompting;
    if (HasStarted())
        OverrideSettings("monetization/offers/prompts", sequora::OfferPromptsSO{.IsPromptingEnabled = isPrompting});
}

void Session::Restart(std::optional<DateTime> date) {
    // The clock must be read while the old world still stands; with none running, the date in the
    // options is kept.
    _options.Date = date.value_or(HasStarted() ? Calendar::Now() : _options.Date);
    // A real second run would not draw the first one's numbers again.
    constexpr std::uint64_t NextRun = 1'000'003;
    _options.Seed += NextRun;
    _world.reset();
    Start();
}

void Session::RestartFrom(std::string_view json) {
    // The world goes first because StartFrom refuses to write under a running game.
    _world.reset();
    StartFrom(json);
    Restart();
}

void Session::Frame() {
    Start();
    const double threadStart = ThreadMilliseconds();
    const float milliseconds = MillisecondsOf([this] { _world->Step(FrameTime); });
    _figures.AddFrame(milliseconds, static_cast<float>(ThreadMilliseconds() - threadStart));
    if (_isDrawing) Draw();
    // Taking the error out as it is thrown keeps it from failing the next frame too.
    if (!_firstError.empty()) throw Failure("the game logged an error: {}", std::exchange(_firstError, {}));
}

void Session::Draw() {
    Renderer& renderer = World::Get<Renderer>();
    const float milliseconds = MillisecondsOf([&] { renderer.Draw(); });
    _figures.AddDrawing(milliseconds, renderer.Stats());
}

void Session::Wait(float seconds) {
    // Rounds to whole frames: 0.3 seconds is 18, and less than half a frame runs none.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames) Frame();
}

bool Session::WaitUntil(const std::function<bool()>& isDone, float seconds) {
    Start();
    // Tests before the first frame and again after the last, so a condition that already holds
    // costs no frame and one met on the final frame still counts.
    for (int frames = RoundToInt(seconds / FrameTime); !isDone(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Session::WaitUntilReady() {
    constexpr float LongestStart = 20;
    if (!WaitUntil([this] { return _isReady; }, LongestStart)) throw Failure("the game scene did not come up");
}

void Session::Shot(const std::filesystem::path& file) {
    if (!World::Get<Renderer>().Capture().SavePng(file)) throw Failure("cannot write {}", file.string());
}

} // namespace playtest

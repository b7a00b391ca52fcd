#pragma once

#include "engine/core/event.h"
#include "engine/scene/world.h"
#include "playtest/figures.h"

namespace playtest {

struct SessionOptions {
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 1;
    int Width = 1280;
    int Height = 720;
    std::string Language = "English";
    engine::DateTime Date = engine::DateTime::From({2027, 1, 15, 12, 0, 0});
};

/// The real game with no window and no sound, advanced one fixed frame at a time. It starts at the first frame
/// that is asked of it.
class Session {
public:
    static constexpr float FrameTime = 1.0f / 60;

    explicit Session(SessionOptions options);

    /// Makes `json` the save file that the game will start from.
    void StartFrom(std::string_view json);
    void Start();
    /// Ends the process as a kill would, with no last save. The next run begins at `date`, or straight away.
    void Restart(std::optional<engine::DateTime> date = {});
    /// Kills the game and starts it again from a root record in place of its data.
    void RestartFrom(std::string_view json);

    /// Throws Failure if the game has logged an error.
    void Frame();
    void Wait(float seconds);
    /// False if `seconds` pass first.
    bool WaitUntil(const std::function<bool()>& isDone, float seconds);
    /// Runs until the game scene has loaded its save.
    void WaitUntilReady();

    void SetDrawing(bool isDrawingEveryFrame) { _isDrawing = isDrawingEveryFrame; }
    /// Off by default, so that scripts are not interrupted: offers and the idle ad break come up only when asked.
    void SetPrompting(bool isPrompting);
    void Shot(const std::filesystem::path& file);
    Report TakeReport() { return _figures.Take(); }

    bool HasStarted() const { return _world.has_value(); }
    const SessionOptions& Options() const { return _options; }

private:
    void Draw();

    SessionOptions _options;
    Figures _figures;
    bool _isDrawing = false;
    bool _isPrompting = false;
    bool _isReady = false;
    std::string _firstError;
    engine::Subscription _errorWatch;
    engine::Subscription _loadWatch;
    std::optional<engine::World> _world;
};

} // namespace playtest

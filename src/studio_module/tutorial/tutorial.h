#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/scene/routine.h"
#include "studio_module/asset_singleton.h"
#include "studio_module/self_instancing.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace sequora::studio {

class TutorialBehavior;
class TutorialController;

/// One step of a tutorial: current for as long as it reports itself running.
class TutorialStage : public Asset {
public:
    /// A stage that registers no type of its own reports this one.
    STUDIO_REFLECTED(TutorialStage)

    enum class StageState : std::uint8_t { None = 0, Running = 1, Success = 2, Failure = 3 };

    virtual void Initialize(TutorialBehavior& tutorial);
    virtual void OnInitialized() {}
    virtual void Deinitialize() {}
    /// Result in the base; a derived stage sets Result or answers for itself.
    virtual StageState OnUpdate() { return Result; }

    engine::RoutineHandle Invoke(std::function<void()> callback, float time);
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineHandle handle);

    StageState Result = StageState::Running;

protected:
    TutorialBehavior* tutorialBehavior = nullptr;
};

/// Plays a tutorial's stages one after another.
class TutorialSequencer {
public:
    explicit TutorialSequencer(TutorialBehavior& tutorial) : tutorialBehavior(tutorial) {}
    /// A routine still waiting on the controller finds that its sequencer has gone.
    ~TutorialSequencer() { *isAlive = false; }

    engine::Event<> OnSequenceDone;

    void Add(std::shared_ptr<TutorialStage> stage) { stages.push_back(std::move(stage)); }
    void Clear();
    /// A sequencer that plays already is warned about and left alone.
    void Play();
    /// The current stage is deinitialized but stays first in the queue.
    void Stop();

    bool IsPlaying() const { return isPlaying; }
    int StageCount() const { return static_cast<int>(stages.size()); }

private:
    static engine::Routine PlayRoutine(TutorialSequencer* sequencer, std::shared_ptr<bool> isAlive);
    void Finish();

    TutorialBehavior& tutorialBehavior;
    std::deque<std::shared_ptr<TutorialStage>> stages;
    engine::RoutineHandle routine;
    bool isPlaying = false;
    std::shared_ptr<bool> isAlive = std::make_shared<bool>(true);
};

/// A scripted tutorial: an id and its stages in playing order. Its completion is kept in the preferences.
class TutorialBehavior : public Asset {
public:
    STUDIO_REFLECTED(TutorialBehavior)

    static constexpr const char* PREFS_KEY = "TutorialBehavior : ";

    const std::string& ID() const { return id; }

    virtual bool IsTutorialCompleted() const;
    virtual void SetTutorialCompleted(bool isCompleted);
    virtual void Initialize(TutorialController& controller);
    virtual void ReloadSequencer();
    virtual void OnInitialized() {}
    virtual void Begin();
    virtual void Stop();
    virtual void Done();
    virtual void FrameUpdate() {}
    virtual void PhysicsUpdate() {}

    engine::RoutineHandle Invoke(std::function<void()> callback, float time);
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineHandle handle);
    TutorialController& Controller() const { return *tutorialController; }

    std::string id;
    std::vector<std::shared_ptr<TutorialStage>> stages;
    ENGINE_FIELDS(id)

private:
    engine::Handle<TutorialController> tutorialController;
    std::unique_ptr<TutorialSequencer> tutorialSequencer;
    engine::Subscription doneOnSequence;
};

/// settings/studio/TutorialSettings.json: the tutorials, each with "$type", "id" and "stages".
class TutorialSettings final : public AssetSingleton<TutorialSettings> {
public:
    STUDIO_REFLECTED(TutorialSettings)

    const std::vector<std::shared_ptr<TutorialBehavior>>& Behaviors() const { return behaviors; }
    void ReadFrom(const engine::JsonIn& in);

    std::vector<std::shared_ptr<TutorialBehavior>> behaviors;
};

/// Keeps the tutorials, lets one at a time be active, drives it every frame and physics step, and says when it
/// ends, as a break or as done.
class TutorialController final : public SelfInstancingSingleton<TutorialController> {
public:
    STUDIO_REFLECTED(TutorialController)

    engine::Event<const std::string&> OnTutorialBreak;
    engine::Event<const std::string&> OnTutorialDone;

    bool TryBeginTutorial(const std::string& id);
    bool TryStopTutorial();
    bool TryDoneTutorial();
    /// Runs the callback after `time` seconds of game time.
    engine::RoutineHandle Invoke(std::function<void()> callback, float time);

    TutorialBehavior* ActiveTutorial() const { return activeTutorial; }
    /// Registers the tutorials of the settings, in their order.
    void OnLaunch() override;

private:
    void Update() override;
    void FixedUpdate() override;
    static engine::Routine DoInvoke(std::function<void()> callback, float time);
    bool TryEnd(engine::Event<const std::string&>& event);

    TutorialBehavior* activeTutorial = nullptr;
    std::map<std::string, std::shared_ptr<TutorialBehavior>> tutorialsMap;
};

} // namespace sequora::studio

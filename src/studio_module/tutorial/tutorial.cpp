#include "studio_module/tutorial/tutorial.h"

#include "engine/storage/preferences.h"
#include "studio_module/custom_debug.h"
#include "studio_module/custom_prefs.h"

using namespace engine;

namespace sequora::studio {

// Stages

void TutorialStage::Initialize(TutorialBehavior& tutorial) {
    tutorialBehavior = &tutorial;
    Result = StageState::Running;
    OnInitialized();
}

RoutineHandle TutorialStage::Invoke(std::function<void()> callback, float time) {
    return tutorialBehavior->Invoke(std::move(callback), time);
}
RoutineHandle TutorialStage::StartRoutine(Routine routine) {
    return tutorialBehavior->StartRoutine(std::move(routine));
}
void TutorialStage::StopRoutine(RoutineHandle handle) { tutorialBehavior->StopRoutine(handle); }

// The sequencer

void TutorialSequencer::Clear() {
    if (isPlaying) Stop();
    stages.clear();
}

void TutorialSequencer::Play() {
    if (isPlaying) {
        CustomDebug::LogWarning("TutorialSequencer for " + tutorialBehavior.ID() + " is already playing!");
        return;
    }
    isPlaying = true;
    // The first step runs inside this call, and may finish the whole sequence there.
    RoutineHandle started = tutorialBehavior.StartRoutine(PlayRoutine(this, isAlive));
    if (isPlaying) routine = started;
}

void TutorialSequencer::Stop() {
    if (!isPlaying) return;
    if (!stages.empty()) stages.front()->Deinitialize();
    routine.Stop();
    routine = {};
    isPlaying = false;
}

void TutorialSequencer::Finish() {
    routine = {};
    isPlaying = false;
    OnSequenceDone.Raise();
}

Routine TutorialSequencer::PlayRoutine(TutorialSequencer* sequencer, std::shared_ptr<bool> isAlive) {
    while (*isAlive && sequencer->isPlaying && !sequencer->stages.empty()) {
        const std::shared_ptr<TutorialStage> stage = sequencer->stages.front();
        stage->Initialize(sequencer->tutorialBehavior);
        while (stage->OnUpdate() == TutorialStage::StageState::Running) {
            co_await NextFrame();
            if (!*isAlive || !sequencer->isPlaying) co_return;
        }
        stage->Deinitialize();
        sequencer->stages.pop_front();
    }
    if (*isAlive && sequencer->isPlaying) sequencer->Finish();
}

// Tutorials

bool TutorialBehavior::IsTutorialCompleted() const { return Preferences::Current().GetInt(PREFS_KEY + id) > 0; }

void TutorialBehavior::SetTutorialCompleted(bool isCompleted) {
    Preferences::Current().SetInt(PREFS_KEY + id, isCompleted ? 1 : 0);
}

void TutorialBehavior::Initialize(TutorialController& controller) {
    tutorialController = controller;
    tutorialSequencer = std::make_unique<TutorialSequencer>(*this);
    ReloadSequencer();
    OnInitialized();
}

void TutorialBehavior::ReloadSequencer() {
    tutorialSequencer->Clear();
    for (const auto& stage : stages) tutorialSequencer->Add(stage);
}

void TutorialBehavior::Begin() {
    if (!tutorialController->TryBeginTutorial(id)) return;
    doneOnSequence = tutorialSequencer->OnSequenceDone.Subscribe([this] { Done(); });
    tutorialSequencer->Play();
}

void TutorialBehavior::Stop() {
    if (!tutorialController->TryStopTutorial()) return;
    ReloadSequencer();
    doneOnSequence = {};
}

void TutorialBehavior::Done() {
    if (!tutorialController->TryDoneTutorial()) return;
    doneOnSequence = {};
    SetTutorialCompleted(true);
}

RoutineHandle TutorialBehavior::Invoke(std::function<void()> callback, float time) {
    return tutorialController->Invoke(std::move(callback), time);
}
RoutineHandle TutorialBehavior::StartRoutine(Routine routine) {
    return tutorialController->StartRoutine(std::move(routine));
}
void TutorialBehavior::StopRoutine(RoutineHandle handle) { handle.Stop(); }

// Settings

void TutorialSettings::ReadFrom(const JsonIn& in) {
    in.ForEachMember([&](const std::string& field, const JsonIn& list) {
        if (field != "behaviors") {
            list.Fail("is not a known field");
            return;
        }
        list.ForEachItem([&](const JsonIn& item) {
            behaviors.push_back(std::dynamic_pointer_cast<TutorialBehavior>(
                CustomPrefs::ReadTyped(item, TypeRegistry::Current().Of<TutorialBehavior>())));
        });
    });
}

// The controller

bool TutorialController::TryBeginTutorial(const std::string& id) {
    if (activeTutorial) {
        CustomDebug::LogError("Tutorial with id \"" + activeTutorial->ID() + "\" already launched.", Owner());
        return false;
    }
    const auto found = tutorialsMap.find(id);
    if (found == tutorialsMap.end()) {
        CustomDebug::LogError("There is no tutorial with id \"" + id + "\" in tutorials collection.", Owner());
        return false;
    }
    activeTutorial = found->second.get();
    return true;
}

bool TutorialController::TryStopTutorial() { return TryEnd(OnTutorialBreak); }
bool TutorialController::TryDoneTutorial() { return TryEnd(OnTutorialDone); }

bool TutorialController::TryEnd(Event<const std::string&>& event) {
    if (!activeTutorial) {
        CustomDebug::LogWarning("No active tutorials.", Owner());
        return false;
    }
    const std::string id = std::exchange(activeTutorial, nullptr)->ID();
    event.Raise(id);
    return true;
}

RoutineHandle TutorialController::Invoke(std::function<void()> callback, float time) {
    return StartRoutine(DoInvoke(std::move(callback), time));
}

Routine TutorialController::DoInvoke(std::function<void()> callback, float time) {
    co_await Seconds(time);
    if (callback) callback();
}

void TutorialController::OnLaunch() {
    tutorialsMap.clear();
    for (const auto& tutorial : TutorialSettings::Instance().Behaviors()) {
        if (!tutorial || tutorial->ID().empty()) throw std::invalid_argument("A tutorial has no id");
        if (!tutorialsMap.emplace(tutorial->ID(), tutorial).second)
            throw std::invalid_argument("Two tutorials have the id \"" + tutorial->ID() + "\"");
        tutorial->Initialize(*this);
    }
}

void TutorialController::Update() {
    if (activeTutorial) activeTutorial->FrameUpdate();
}

void TutorialController::FixedUpdate() {
    if (activeTutorial) activeTutorial->PhysicsUpdate();
}

} // namespace sequora::studio

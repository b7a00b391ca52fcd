#pragma once

#include "foundation/singleton_behaviour.h"
#include "ui/pointers/pointer_types.h"
#include "ui/tutorial/tutorial_state_setting.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Canvas;
class Text;
} // namespace engine

namespace sequora {

class TutorialTaskPanel;
class TutorialTouchWindow;
class TutorialTrigger;
enum class MiniGames;
enum class ShopTypes;
struct GoodData;
struct CurrencyData;
struct SaveData;
class NPC;
class SymptomObject;
class Collectable;
enum class NPCNavigationTarget;

/// Leads a new player through the first two days, one awaited action at a time. Each step waits for one report
/// from the rest of the game; when it comes the step completes, and the next is shown after a short delay.
class Tutorial final : public SingletonBehaviour<Tutorial> {
public:
    static constexpr std::string_view LocalizePrefix = "Tutorial_";
    static constexpr std::string_view LocalizeLessonPostfix = "_Lesson";
    static constexpr std::string_view LocalizeTutorialTextPostfix = "_TutorialText";
    static constexpr float FingerMoveTime = 1.0f;
    /// Between a finger's arrival and its way back.
    static constexpr float FingerRest = 0.1f;
    static constexpr float ShowDelay = 0.1f;
    static constexpr float SymptomReportDelay = 1.0f;
    static constexpr float SaveDelay = 0.2f;
    static constexpr float FinishReportDelay = 0.1f;
    static constexpr float LookAtCalledTime = 0.5f;

    /// As the scene starts with an unfinished tutorial, with the step at which it resumes.
    static inline engine::Event<const TutorialStateSetting&> OnStartTutorial;
    /// Each time that a step is shown, before the rest of its showing.
    static inline engine::Event<const TutorialStateSetting&> OnUpdateTutorialState;
    /// With the pointer's target, its offset on the screen and its tip.
    static inline engine::Event<PointerTypes, engine::Object&, engine::Vec2, const std::string&> OnSetPointer;
    static inline engine::Event<PointerTypes> OnClearPointer;
    /// With the step whose action was just accepted, before anything else of its completion.
    static inline engine::Event<TutorialStates> OnFinishTutorialStep;
    static inline engine::Event<> OnFinishTutorial;

    struct Parts {
        TutorialTaskPanel& TaskPanel;
        TutorialTouchWindow& TouchWindow;
        engine::Object& Finger;
        engine::Object& FingerText;
        engine::Text& FingerLabel;
        /// The canvas on which the hole, the finger and its words are placed.
        engine::Object& Screen;
        /// Shown only once the tutorial is over.
        std::vector<engine::Handle<engine::Object>> OpenOnFinish;
        /// Exist only for the tutorial.
        std::vector<engine::Handle<engine::Object>> TutorialObjects;
        /// Scene objects that the steps name: the level's anchors, the tutorial's volumes, the controls.
        std::function<engine::Object*(std::string_view)> FindPlace;
    };
    static Tutorial& Build(engine::Object& object, const Parts& parts);

    /// The scene has a tutorial, and it is active.
    static bool IsUnderWay() { return Instance() && Instance()->IsActive(); }
    /// From the load of an unfinished tutorial until its last step is done.
    bool IsActive() const { return _isActive; }
    /// The current step's record; step 0's before the load and once the tutorial is over.
    const TutorialStateSetting& State() const { return _steps.at(_index); }

    /// Reports an action: it completes the current step if that step awaits it.
    void CheckEvent(TutorialActionsTypes action);

    /// The step at which a stored tutorial resumes: one inside the bed screen or the shop, which a restart has
    /// closed, goes back to where the screen is opened again, or on past it once its night is over.
    static TutorialStates ResumeStep(int stored, int dayNumber);
    /// After these steps the game is saved.
    static bool IsNeedToSaveTutorialStep(TutorialStates step);

private:
    void AfterInit() override {}
    void OnEnable() override;
    void Start() override;

    void OnLoadSave(SaveData& data);
    void Initialize();
    void ShowTutorialState();
    void SetPointer();
    void SetDynamicSymptomPointer(TutorialStateSetting& step);
    void ApplyColliderSwitches(const TutorialStateSetting& step);
    void CompleteStep();
    void FinishTutorial();
    void ReportLater(TutorialActionsTypes action, float seconds);
    /// A restart puts the called NPC straight at its stand, so it never arrives there again.
    void ReportArrivalIfThere();

    void SetTouchWindow(const TouchWindowSettings& touch);
    void SetFinger(const FingerSettings& finger, engine::Vec3 point);
    void SetText(const TextSettings& text, engine::Vec3 point);
    void HideFinger();
    void MoveFingerTutorial();
    engine::Routine TapFinger();
    engine::Vec3 TouchPoint(const TouchWindowSettings& touch) const;

    void OnCollision(TutorialTrigger& trigger, const std::vector<TutorialStates>& states);
    void OnReachDestination(NPC& npc, NPCNavigationTarget target);
    void OnSuccessDetection(SymptomObject& symptom);
    void OnStartMiniGame(MiniGames game);
    void OnCallFromQueue(NPC& npc, int size, int remaining);
    bool Awaits(TutorialActionsTypes action) const { return _isActive && State().WaitingAction == action; }

    std::vector<TutorialStateSetting> _steps;
    int _index = 0;
    bool _isActive = false;
    bool _isTutorialDisabledForTest = false;
    bool _isFinished = false;

    engine::Handle<TutorialTaskPanel> _taskPanel;
    engine::Handle<TutorialTouchWindow> _touchWindow;
    engine::Handle<engine::Object> _finger;
    engine::Handle<engine::Object> _fingerText;
    engine::Handle<engine::Text> _fingerLabel;
    engine::Handle<engine::Object> _screen;
    std::vector<engine::Handle<engine::Object>> _openOnFinishTutorialObjects;
    std::vector<engine::Handle<engine::Object>> _tutorialObjects;
    std::function<engine::Object*(std::string_view)> _findPlace;

    engine::Vec3 _fingerStart{0};
    engine::Vec3 _fingerFinish{0};
    bool _isFingerGoingToFinish = true;
    bool _isFingerMoving = false;
    bool _isFingerTapping = false;
};

} // namespace sequora

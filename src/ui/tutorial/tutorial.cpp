/*
 * Leads a new player through a fixed chain of steps. ShowTutorialState presents the current step,
 * the listeners turn game events into actions, CheckEvent lets through just the action that the
 * step waits for, and CompleteStep clears up, moves _index on and schedules the next show. _index
 * is the number of the step's enum value, so _steps must stand in enum order. Where the awaited
 * event may already have passed or cannot come, a timed report takes its place. Progress goes into
 * the save data at each step, but a save is requested only at chosen ones.
 */
#include "ui/tutorial/tutorial.h"

#include "economy/collectables/collectable.h"
#include "economy/shop/shop.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/shop_station.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/health/npc_health.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/inspection/npc_inspection.h"
#include "npc/inspection/npc_inspection_ui.h"
#include "npc/npc.h"
#include "npc/queue/queue_system.h"
#include "player/movement/crawl_button.h"
#include "player/movement/first_person_character_input.h"
#include "player/movement/first_person_character_look_input.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"
#include "player/stations/mini_game.h"
#include "player/tools/uv_mode_button.h"
#include "services/play_store_services_handler.h"
#include "ui/sleep/sleep_ui.h"
#include "ui/tutorial/tutorial_widgets.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/checkpoint/next_button_ui.h"
#include "zones/sequora/sequora_recheck_zone.h"
#include "zones/sequora/sequora_zone.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

using enum TutorialStates;

// Doubles as the highest valid index, both for a stored step and for the end of the chain.
constexpr TutorialStates LastStep = TutorialStates::FinishTutorial;

// Text keys are built from the step's enum name, so a renamed step needs its keys renamed too.
std::string KeyOf(TutorialStates step, std::string_view postfix) {
    return std::string(Tutorial::LocalizePrefix) + std::string(EnumName(step)) + std::string(postfix);
}

} // namespace

TutorialStates Tutorial::ResumeStep(int stored, int dayNumber) {
    // Keeps a damaged or outdated number inside the enum: -3 becomes the first step, and a number
    // past the end becomes the last.
    const auto step = static_cast<TutorialStates>(std::clamp(stored, 0, ToInt(LastStep)));
    // The sleep screen and the shop are closed by a restart; a resume there would wait for a press that cannot come.
    switch (step) {
    // The day number tells whether the night had already run when the game was closed. On day 1 or
    // later the player goes on to the shop; on day 0 the bed has to be entered again.
    case PressSleep_Day1: return dayNumber >= 1 ? GoToShop : EnterSleep_Day1;
    case PressWake_Day1: return GoToShop;
    // The same test for the second night, which needs day 2 and leads to the end of the tutorial.
    case PressSleep_Day2: return dayNumber >= 2 ? TutorialStates::FinishTutorial : EnterSleep_Day2;
    case PressWake_Day2: return TutorialStates::FinishTutorial;
    case UpgradeScanner: return EnterToShop;
    // The upgrade is already done at this step, so the shop need not be opened again.
    case ExitShop: return GoToSequora;
    default: return step;
    }
}

// Chooses the steps whose start is worth a save. Between them the current step is held in the save
// data alone, so closing the game there can take the player back to the last saved one.
bool Tutorial::IsNeedToSaveTutorialStep(TutorialStates step) {
    switch (step) {
    case CollectScanner:
    case PressNextButton_Day1_NPC2:
    case PressNextButton_Day1_NPC3:
    case GoToBed_Day1:
    case GoToShop:
    case GoToSequora:
    case CollectUV:
    case PressNextButton_Day2_NPC2:
    case PressNextButton_Day2_NPC3:
    case PressNextButton_Day2_NPC4:
    case GoToBed_Day2: return true;
    default: return false;
    }
}

void Tutorial::OnEnable() {
    // With no listeners OnLoadSave is not called from here, so the tutorial does not become
    // active.
    if (_isTutorialDisabledForTest) return;
    Listen(SaveSystem::OnLoadSave, &Tutorial::OnLoadSave);
    // Looking and moving raise events that carry the action themselves, so they go to CheckEvent
    // directly.
    Listen(FirstPersonCharacterLookInput::OnRotate, &Tutorial::CheckEvent);
    Listen(FirstPersonCharacterInput::OnMovement, &Tutorial::CheckEvent);
    Listen(TutorialTrigger::OnTutorialCollision, &Tutorial::OnCollision);
    Listen(NextButtonUI::OnNextButton, [this] {
        if (Awaits(TutorialActionsTypes::PressNextButton)) CheckEvent(TutorialActionsTypes::PressNextButton);
    });
    Listen(NPC::OnReachDestinationEvent, &Tutorial::OnReachDestination);
    Listen(SymptomObject::OnSuccessDetection, &Tutorial::OnSuccessDetection);
    Listen(MiniGame::OnStartMiniGame, &Tutorial::OnStartMiniGame);
    Listen(NPCInspectionUI::OnDecisionButtonClick, [this](ZoneTypes) {
        if (Awaits(TutorialActionsTypes::FinishInspection)) CheckEvent(TutorialActionsTypes::FinishInspection);
    });
    Listen(SleepUI::OnSleepButtonClicked, [this] {
        if (Awaits(TutorialActionsTypes::PressSleep)) CheckEvent(TutorialActionsTypes::PressSleep);
    });
    Listen(SleepUI::OnWakeButtonClicked, [this] {
        if (Awaits(TutorialActionsTypes::PressWake)) CheckEvent(TutorialActionsTypes::PressWake);
    });
    Listen(NPCInspection::OnCallToRecheck, [this](NPC&) {
        if (Awaits(TutorialActionsTypes::CallFromSequora)) CheckEvent(TutorialActionsTypes::CallFromSequora);
    });
    Listen(UVModeButton::OnUVModeStatusChanged, [this](bool isOn) {
        // Switching the mode off does not count.
        if (isOn && Awaits(TutorialActionsTypes::EnableUV)) CheckEvent(TutorialActionsTypes::EnableUV);
    });
    Listen(LessonWindow::OnHideLessonWindow, [this] {
        // Any lesson window may raise this, but closing one ends the tutorial only at the last
        // step.
        if (!_isActive || State().State != LastStep) return;
        // The tutorial is passed as a parameter and not captured: the lambda object is gone after
        // this statement, while a coroutine keeps its parameters in its own frame. The other
        // routines here do the same.
        StartRoutine([](Tutorial& tutorial) -> Routine {
            // Real time, so the wait does not depend on the pace of game time.
            co_await RealSeconds(FinishReportDelay);
            tutorial.CheckEvent(TutorialActionsTypes::FinishOkButton);
        }(*this));
    });
    Listen(Collectable::OnCollect, [this](Collectable&) {
        if (Awaits(TutorialActionsTypes::Collect)) CheckEvent(TutorialActionsTypes::Collect);
    });
    Listen(ShopStation::OnEnterShop, [this](ShopTypes) {
        if (_isActive) CheckEvent(TutorialActionsTypes::EnterShop);
    });
    Listen(Shop::OnUpgrade, [this](const GoodData&, CurrencyData) {
        if (_isActive) CheckEvent(TutorialActionsTypes::Upgrade);
    });
    Listen(ShopStation::OnExitShop, [this](ShopTypes) {
        if (_isActive) CheckEvent(TutorialActionsTypes::ExitShop);
    });
    Listen(CrawlButton::OnSitButtonClick, [this] {
        if (Awaits(TutorialActionsTypes::Sit)) CheckEvent(TutorialActionsTypes::Sit);
    });
    Listen(QueueSystem::OnCallFromQueue, &Tutorial::OnCallFromQueue);
}

void Tutorial::Start() {
    if (!_isTutorialDisabledForTest) return;
    // Written to the save, so the rest of the game, such as the sleep screen, also treats the
    // tutorial as done.
    SaveSystem::Data().Tutorial.IsCompleted = true;
    // Its canvas, and with it every touch that it would take, goes too.
    if (_screen) _screen->SetActive(false);
    for (const Handle<Object>& object : _tutorialObjects)
        if (object) object->SetActive(false);
}

void Tutorial::OnLoadSave(SaveData& data) {
    _index = 0;
    if (data.Tutorial.IsCompleted) {
        _isActive = false;
        _touchWindow->HideWindow();
        for (const Handle<Object>& object : _tutorialObjects)
            if (object) object->SetActive(false);
        return;
    }
    // Set ahead of Initialize, because showing a step and checking an action both give up while
    // this is false.
    _isActive = true;
    Initialize();
}

void Tutorial::Initialize() {
    TutorialData& saved = SaveSystem::Data().Tutorial;
    // The corrected step is written back, so the save and _index name the same step from here on.
    saved.CurrentState = ResumeStep(ToInt(saved.CurrentState), SaveSystem::Data().Day.Number);
    _index = ToInt(saved.CurrentState);
    OnStartTutorial.Raise(State());
    // These objects stay hidden until FinishTutorial opens them.
    for (const Handle<Object>& object : _openOnFinishTutorialObjects)
        if (object) object->SetActive(false);
    StartRoutine([](Tutorial& tutorial) -> Routine {
        co_await Seconds(ShowDelay);
        tutorial.ShowTutorialState();
    }(*this));
}

void Tutorial::ShowTutorialState() {
    // Shows are scheduled ahead of time, and the tutorial may have ended in the meantime.
    if (!_isActive) return;
    OnUpdateTutorialState.Raise(State());
    SetPointer();
    // After a restart the previous step was not completed in this session, so its collider changes
    // have to be made again. In normal play this repeats what CompleteStep did, with the same
    // result.
    if (_index > 0) ApplyColliderSwitches(_steps.at(_index - 1));
    // Completes a skipped step at once through the usual path. That call can move _index or end
    // the tutorial, which is why the active flag is tested again and the step is read only below.
    if (State().IsSkipped) CheckEvent(State().WaitingAction);
    if (!_isActive) return;
    const TutorialStateSetting& step = State();
    if (step.IsAutoCompleteWithCooldown) ReportLater(TutorialActionsTypes::WaitCooldown, step.AutoCompleteCooldown);
    // With the lamp already open there may be nothing left to pick up, so the collection is
    // reported by timer.
    if (step.State == CollectUV && SaveSystem::Data().Tools.IsOpen(ToolTypes::UVLamp))
        ReportLater(TutorialActionsTypes::Collect, step.AutoCompleteCooldown);
    // The NPC may have arrived before this step began, and then no arrival event would follow.
    if (step.WaitingAction == TutorialActionsTypes::StartCheck) ReportArrivalIfThere();
    if (step.ShowType == ShowStateType::Finger) {
        SetTouchWindow(step.Touch);
        // Window, finger and text all start from the same point, so they stay together on any
        // screen size.
        const Vec3 point = TouchPoint(step.Touch);
        SetFinger(step.Finger, point);
        SetText(step.Text, point);
    } else {
        _touchWindow->HideWindow();
    }
    // Leaving the shop needs no words, and the finish window says the last step's.
    if (step.State != ExitShop && step.State != TutorialStates::FinishTutorial)
        _taskPanel->ShowDelay(Localize(KeyOf(step.State, LocalizeLessonPostfix)));
}

void Tutorial::SetPointer() {
    // Taken by non-const reference, since targets that exist only at run time are stored in the
    // step itself.
    TutorialStateSetting& step = _steps.at(_index);
    if (!step.HasPointer || step.IsSkipped) return;
    if (step.IsFindSymptomState()) SetDynamicSymptomPointer(step);
    if (step.WaitingAction == TutorialActionsTypes::CallFromSequora) {
        const auto game = GameController::Instance();
        // Any NPC in the zone will do. With none there, the step keeps whatever target it had.
        if (NPC* npc = game && game->SequoraZone() ? game->SequoraZone()->GetRandomNPC() : nullptr)
            step.PointerTarget = npc->MeshHandler().Neck();
    }
    // Reached without a target when the search found nothing; no pointer is raised then, though
    // the step still waits for its action.
    if (!step.PointerTarget) return;
    const std::string tip = step.State == Find_Scratches_Day2_NPC2 ? Localize("Tutorial_Behind_Tip") : std::string();
    OnSetPointer.Raise(step.PointerType, *step.PointerTarget, step.PointerOffset, tip);
}

// Finds the mark that the step asks for on the NPC being examined, and makes it the pointer's
// target. If there is nothing to find, or it is found already, the step is reported as done after
// a short delay, so that the chain does not stall.
void Tutorial::SetDynamicSymptomPointer(TutorialStateSetting& step) {
    const auto game = GameController::Instance();
    NPC* npc = nullptr;
    // This one step takes place in the recheck zone; the other symptom steps look at the NPC held
    // in the check zone.
    if (game && step.State == Find_Necrosis_Day1_NPC2) {
        if (const auto recheck = game->SequoraCheckZone()) npc = recheck->NPC().Get();
    } else if (game && game->CheckZone()) {
        npc = game->CheckZone()->HeldNPC();
    }
    if (!npc || npc->Health().Symptoms().empty())
        return ReportLater(TutorialActionsTypes::FindSymptom, SymptomReportDelay);
    const auto& symptoms = npc->Health().Symptoms();
    const auto found = std::ranges::find_if(symptoms, [&](const Handle<SymptomObject>& symptom) {
        return symptom && symptom->Symptom().Type == step.Symptom;
    });
    // Without a mark of that kind there is nothing to point at or to find: the step goes by as for a clean NPC.
    if (found == symptoms.end()) return ReportLater(TutorialActionsTypes::FindSymptom, SymptomReportDelay);
    step.PointerTarget = (*found)->Owner();
    // The pointer is still set, but the detection has already happened, so it is not waited for.
    if ((*found)->IsDetected()) ReportLater(TutorialActionsTypes::FindSymptom, SymptomReportDelay);
}

// Stands in for OnReachDestination when the NPC is already in place. It must be standing still and
// be recorded in the zone that the step is about; one that is still walking is left to the event.
void Tutorial::ReportArrivalIfThere() {
    const auto game = GameController::Instance();
    if (!game) return;
    const bool isRecheck = State().State == StartRecheck_Day1_NPC2;
    NPC* npc = nullptr;
    if (isRecheck && game->SequoraCheckZone()) npc = game->SequoraCheckZone()->NPC().Get();
    if (!isRecheck && game->CheckZone()) npc = game->CheckZone()->HeldNPC();
    const ZoneTypes zone = isRecheck ? ZoneTypes::Recheck : ZoneTypes::Check;
    if (npc && !npc->IsMoving() && npc->Data().Location.Zone == zone)
        ReportLater(TutorialActionsTypes::StartCheck, SymptomReportDelay);
}

// The report is judged when the wait is over, not now: CheckEvent compares it with the step that
// is current by then, so it has no effect if that step waits for something else.
void Tutorial::ReportLater(TutorialActionsTypes action, float seconds) {
    StartRoutine([](Tutorial& tutorial, TutorialActionsTypes awaited, float wait) -> Routine {
        co_await Seconds(wait);
        tutorial.CheckEvent(awaited);
    }(*this, action, seconds));
}

// Either collider may be unset. Disabling comes second, so a collider named in both ends up
// disabled.
void Tutorial::ApplyColliderSwitches(const TutorialStateSetting& step) {
    if (step.EnabledCollider) step.EnabledCollider->SetEnabled(true);
    if (step.DisabledCollider) step.DisabledCollider->SetEnabled(false);
}

// The single gate to CompleteStep. Listeners may report freely, since an action that the current
// step does not await changes nothing.
void Tutorial::CheckEvent(TutorialActionsTypes action) {
    if (!_isActive || State().WaitingAction != action) return;
    CompleteStep();
}

void Tutorial::CompleteStep() {
    const TutorialStateSetting& step = State();
    // Raised while _index still points at the finished step, so listeners that ask for the current
    // state see that one.
    OnFinishTutorialStep.Raise(step.State);
    if (step.HasPointer) OnClearPointer.Raise(step.PointerType);
    _taskPanel->Hide();
    if (step.ShowType == ShowStateType::Finger) HideFinger();
    ApplyColliderSwitches(step);
    const bool isLast = _index == ToInt(LastStep);
    if (!isLast) {
        // Here only the next step's task line is shown. No show is scheduled, so this branch
        // brings up no pointer, finger or timed report for it.
        if (step.NextLessonByTrigger) {
            _taskPanel->ShowDelay(Localize(KeyOf(_steps.at(_index + 1).State, LocalizeLessonPostfix)));
        } else {
            // The show runs after the wait, by which time _index has been moved on below; shown at
            // once, it would present the finished step again.
            StartRoutine([](Tutorial& tutorial, float wait) -> Routine {
                co_await Seconds(wait);
                tutorial.ShowTutorialState();
            }(*this, step.DelayBeforeNextLesson + ShowDelay));
        }
    }
    if (isLast) return FinishTutorial();
    ++_index;
    // Set at each step, so a save made elsewhere for any other reason also holds the right step.
    SaveSystem::Data().Tutorial.CurrentState = State().State;
    if (IsNeedToSaveTutorialStep(State().State)) {
        // The routine uses nothing of the tutorial's. It saves the data as it stands after the
        // delay, which may already include later progress.
        StartRoutine([]() -> Routine {
            co_await Seconds(SaveDelay);
            SaveSystem::Instance()->Save(false, false);
        }());
    }
}

void Tutorial::FinishTutorial() {
    // The rewards and the saving below must happen once, even if the last step is reported again.
    if (std::exchange(_isFinished, true)) return;
    _isActive = false;
    SaveData& data = SaveSystem::Data();
    // Marked before the event and the save, so listeners and the stored data both see a completed
    // tutorial.
    data.Tutorial.IsCompleted = true;
    for (const Handle<Object>& object : _openOnFinishTutorialObjects)
        if (object) object->SetActive(true);
    for (const Handle<Object>& object : _tutorialObjects)
        if (object) object->SetActive(false);
    if (data.Shop.Scanners.GetIsOpenForModel(2)) IAP::OpenTool(ToolTypes::Scanner, 2);
    OnFinishTutorial.Raise();
    SaveSystem::Instance()->Save(true, false);
    if (const auto services = PlayStoreServicesHandler::Instance()) services->CallRateUs();
    // Leaves a valid index behind, then switches off the tutorial's own object as the last act.
    _index = 0;
    Owner().SetActive(false);
}

void Tutorial::OnCollision(TutorialTrigger&, const std::vector<TutorialStates>& states) {
    // One trigger can serve several steps, so it counts only if the current step is in its list.
    if (Awaits(TutorialActionsTypes::Trigger) && std::ranges::count(states, State().State) > 0)
        CheckEvent(TutorialActionsTypes::Trigger);
}

void Tutorial::OnReachDestination(NPC&, NPCNavigationTarget target) {
    if (target != NPCNavigationTarget::CheckZone && target != NPCNavigationTarget::RecheckZone) return;
    if (Awaits(TutorialActionsTypes::StartCheck)) CheckEvent(TutorialActionsTypes::StartCheck);
}

void Tutorial::OnSuccessDetection(SymptomObject& symptom) {
    // The kind has to match as well: finding a scratch does not complete a step that asks for
    // another mark.
    if (Awaits(TutorialActionsTypes::FindSymptom) && symptom.Symptom().Type == State().Symptom)
        CheckEvent(TutorialActionsTypes::FindSymptom);
}

void Tutorial::OnStartMiniGame(MiniGames game) {
    // Entering the inspection and entering the bed arrive through the same event, so the game's
    // kind decides which action is reported.
    if (game == MiniGames::Inspection && Awaits(TutorialActionsTypes::PressSolve))
        CheckEvent(TutorialActionsTypes::PressSolve);
    else if (game == MiniGames::Sleep && Awaits(TutorialActionsTypes::EnterSleep))
        CheckEvent(TutorialActionsTypes::EnterSleep);
}

void Tutorial::OnCallFromQueue(NPC& npc, int, int) {
    if (!_isActive) return;
    const TutorialStates step = State().State;
    // Both steps are accepted because the button press may already have moved the tutorial on when
    // the call arrives.
    if (step != PressNextButton_Day1_NPC1 && step != StartCheck_Day1_NPC1) return;
    if (const auto player = PlayerManager::Instance())
        player->Controller().LookAt(npc.MeshHandler().Neck(), LookAtCalledTime);
}

// Gives the centre of the named control on screen, moved by the step's offset. Offsets are scaled
// with the canvas: at scale 0.5, an offset of (100, 40) from a centre at (600, 300) gives (650,
// 320). Without a name, a control or a Rect, the offset is applied to the centre of a default
// area.
Vec3 Tutorial::TouchPoint(const TouchWindowSettings& touch) const {
    Object* control = touch.TutorialWindowPoint.empty() ? nullptr : _findPlace(touch.TutorialWindowPoint);
    const Area area = control && control->Get<Rect>() ? Rect::Of(*control).ScreenArea() : Area{};
    const float scale = _screen->Scale().x;
    return Vec3(area.Center() + touch.Offset * scale, 0);
}

void Tutorial::SetTouchWindow(const TouchWindowSettings& touch) {
    Object& window = _touchWindow->Owner();
    window.SetPosition(TouchPoint(touch));
    _touchWindow->SetSize(static_cast<float>(touch.TutorialWindowWidth));
    _touchWindow->ShowWindow(touch.WindowAlpha);
}

void Tutorial::SetFinger(const FingerSettings& finger, Vec3 point) {
    _finger->SetActive(true);
    // Stops the motion and the pending call left by an earlier step, which would otherwise pull
    // the finger away from its new place.
    tween::Kill(*_finger);
    CancelInvoke("MoveFingerTutorial");
    const float scale = _screen->Scale().x;
    if (finger.IsFingerMoving) {
        // Ends the tapping loop at its next check, so the finger does not pulse while it slides.
        _isFingerTapping = false;
        _fingerStart = point + Vec3(finger.TutorialFingerStartMovingPoint * scale, 0);
        _fingerFinish = point + Vec3(finger.TutorialFingerFinishMovingPoint * scale, 0);
        _finger->SetPosition(_fingerStart);
        _isFingerGoingToFinish = true;
        _isFingerMoving = true;
        MoveFingerTutorial();
    } else {
        _isFingerMoving = false;
        _finger->SetPosition(point);
        // Starts the loop only if none is running; two loops would fight over the finger's scale.
        if (!std::exchange(_isFingerTapping, true)) StartRoutine(TapFinger());
    }
}

// Presses for 0.3 seconds and releases for 0.6. The flag is read once per cycle of 0.9 seconds, so
// a stopped loop first plays its cycle to the end.
Routine Tutorial::TapFinger() {
    while (_isFingerTapping) {
        tween::Scale(*_finger, Vec3(0.82f), 0.25f).SetEase(Ease::OutQuad);
        co_await Seconds(0.3f);
        tween::Scale(*_finger, Vec3(1), 0.35f).SetEase(Ease::OutQuad);
        co_await Seconds(0.6f);
    }
}

// Slides one leg and schedules itself for the way back, so the finger swings between its two
// points until the flag is cleared or the tutorial ends. The rest is a pause at each end.
void Tutorial::MoveFingerTutorial() {
    if (!_isFingerMoving || !_isActive) return;
    tween::Move(*_finger, _isFingerGoingToFinish ? _fingerFinish : _fingerStart, FingerMoveTime)
        .SetEase(Ease::InOutSine);
    _isFingerGoingToFinish = !_isFingerGoingToFinish;
    Invoke("MoveFingerTutorial", FingerMoveTime + FingerRest, [this] { MoveFingerTutorial(); });
}

void Tutorial::SetText(const TextSettings& text, Vec3 point) {
    _fingerText->SetPosition(point + Vec3(text.TutorialTextPoint * _screen->Scale().x, 0));
    // The key comes from the current step, so this has to run before _index moves.
    _fingerLabel->SetText(Localize(KeyOf(State().State, LocalizeTutorialTextPostfix)));
    _fingerText->SetActive(true);
}

void Tutorial::HideFinger() {
    _isFingerTapping = false;
    // A tap may be cut off while the finger is shrunk; without this the next step could begin with
    // a small one.
    _finger->SetLocalScale(Vec3(1));
    _finger->SetActive(false);
    _isFingerMoving = false;
    _touchWindow->HideWindow();
    _fingerText->SetActive(false);
}

} // namespace sequora

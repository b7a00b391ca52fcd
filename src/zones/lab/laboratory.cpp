/*
 * Runs vaccine research as a cycle of three states kept in the save. A paid research click starts
 * a stage, a routine or a bought speed-up advances its timer, and CheckResearchIsDone moves on
 * either to waiting for the next stage or to a finished batch; collecting that batch starts the
 * cycle again. UpdateState brings signs, door, scientist, sounds and vaccine case in line with the
 * record, so code that changes the state calls it afterwards. OnLoadSave sets the record pointer
 * before it starts the routine, which reads the record without a check.
 */
#include "zones/lab/laboratory.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/virtual_camera.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "foundation/startup/initializer.h"
#include "player/world/door.h"
#include "ui/pause/pause_ui.h"
#include "ui/sleep/sleep_ui.h"
#include "zones/lab/lab_research_world_place_ui.h"
#include "zones/lab/lab_settings.h"
#include "zones/lab/lab_vaccine_pickup.h"
#include "zones/lab/laboratory_ui.h"

using namespace engine;

namespace sequora {
namespace {

bool IsSoundOn() { return SaveSystem::Settings().Sound; }

/// In the scientist's space: from before him, at a player's eye height, past his shoulder.
constexpr Vec3 CloseUpEye{-0.5f, 1.6f, 1.8f};
// Seen from the eye, this lies 0.25 to -X, 0.35 down and 1.8 back towards him, and 0.75 beside his
// own middle line, which leaves him off-centre in the view.
constexpr Vec3 CloseUpTarget{-0.75f, 1.25f, 0};

// A key not held counts as 0; `find` does not add it to the save.
int CountOf(const SaveData& data, const std::string& key) {
    const auto& held = data.Resources.Collectables;
    const auto found = held.find(key);
    return found == held.end() ? 0 : found->second;
}

// UpdateState calls this on each refresh, so a source that is already playing runs on instead of
// starting afresh. With sound off in the settings it is stopped.
void PlayIf(const Handle<AudioSource>& source, bool isPlaying) {
    if (!source) return;
    if (isPlaying && IsSoundOn()) {
        if (!source->IsPlaying()) source->Play();
    } else {
        source->Stop();
    }
}

} // namespace

void Laboratory::OnEnable() {
    MiniGame::OnEnable();
    Listen(SaveSystem::OnPrepareSave, &Laboratory::OnPrepareToSave);
    Listen(SaveSystem::OnLoadSave, &Laboratory::OnLoadSave);
    Listen(PauseUI::OnEnterPauseUI, &Laboratory::OnEnterPause);
    Listen(PauseUI::OnExitPauseUI, &Laboratory::OnExitPause);
    Listen(SleepUI::OnWakeButtonClicked, &Laboratory::OnWakeButtonClicked);
    Listen(LabVaccinePickup::OnCollectVaccine, &Laboratory::OnCollectVaccine);
    Listen(LaboratoryUI::OnResearchClicked, &Laboratory::OnResearchClick);
    Listen(DayManager::OnNewDay, [this](int) { UpdateState(SaveSystem::Data()); });
}

void Laboratory::OnDisable() { _researchRoutine.Stop(); }

const std::string& Laboratory::BossLabCollectable() const { return _settings->BossLabCollectable; }
const std::vector<std::string>& Laboratory::BaggageLabCollectables() const { return _settings->BaggageLabCollectables; }
CurrencyData Laboratory::SpeedUpPrice() const { return _settings->SpeedUpPrice; }
int Laboratory::SpeedUpDuration() const { return _settings->SpeedUpMinutes; }

void Laboratory::OnLoadSave(SaveData& data) {
    // Adds the time away before anything is shown. This can bring the timer to its target but does
    // not end the stage; the routine started below does that. Saved at 100 of 600 seconds and
    // loaded 200 seconds later, the timer stands at 300.
    data.Lab.UpdateRepairTimerOnLoad();
    _saveData = &data.Lab;
    // The old routine must end first, or two of them would count the same second twice.
    _researchRoutine.Stop();
    _researchRoutine = StartRoutine(LabResearchRoutine());
    UpdateState(data);
    if (_labIdleAudioSource) _labIdleAudioSource->SetMuted(!data.Settings.Sound);
}

// Only the stamp: the record itself is the live one.
void Laboratory::OnPrepareToSave() {
    if (_saveData) _saveData->LastSaveTime = Calendar::Now();
}

Routine Laboratory::LabResearchRoutine() {
    const bool isTestBuild = Initializer::Instance() && Initializer::Instance()->BuildType() == BuildTypes::Test;
    while (true) {
        if (_saveData->State == LabResearchStates::ResearchIsActive) {
            // In a test build an hour's stage needs 15 turns: 3600 / 240.
            _saveData->IncreaseTimer(isTestBuild ? TestBuildTickSeconds : 1);
            if (_saveData->State == LabResearchStates::ResearchIsActive) {
                // The sign is refreshed before the check, because the check may end the stage and
                // clear the stage text, which a later refresh would write again.
                RefreshSign();
                CheckResearchIsDone();
            }
        }
        co_await Seconds(1);
    }
}

void Laboratory::RefreshSign() {
    if (_parts.WorldSign)
        _parts.WorldSign->UpdateResearchState(*_saveData, _settings->GetTotalLevels(_saveData->VaccineCompleted));
}

// Shared by the routine and the speed-up. The new state is set before its event is raised, so
// listeners already read it, while the room follows with UpdateState at the end.
void Laboratory::CheckResearchIsDone() {
    if (_saveData->ResearchTimer < _saveData->TargetTimer) return;
    log::Info("Исследование завершено");
    // Counted up first, so the level is compared as the number of stages done: of 3 stages, going
    // from 1 to 2 leaves one to run, and from 2 to 3 ends the research. VaccineCompleted stays as
    // it is until the batch is taken.
    ++_saveData->ResearchLevel;
    if (_settings->IsNeedMoreResearch(_saveData->ResearchLevel, _saveData->VaccineCompleted)) {
        _saveData->State = LabResearchStates::WaitingForLaunchResearch;
        OnCompleteResearchStage.Raise();
        log::Info("Переходим на следующую стадию исследования");
    } else {
        _saveData->State = LabResearchStates::ResearchIsFinished;
        OnCompleteFullResearch.Raise();
        log::Info("Все исследования завершены. Выдаём игроку вакцины и перезапускаем лабораторию");
    }
    UpdateState(SaveSystem::Data());
}

InteractionTypes Laboratory::GetInteractionType() const {
    switch (State()) {
    case LabResearchStates::WaitingForLaunchResearch: return InteractionTypes::Lab;
    case LabResearchStates::ResearchIsActive: return InteractionTypes::SpeedUpResearch;
    case LabResearchStates::ResearchIsFinished: break;
    }
    return InteractionTypes::Empty;
}

std::string Laboratory::GetPriceText() const {
    if (State() != LabResearchStates::ResearchIsActive) return {};
    return Format("{0}$\n-{1} {2}", SpeedUpPrice().Amount, SpeedUpDuration(), Localize("Minutes"));
}

bool Laboratory::TryToEnterMiniGame() {
    EnterMiniGameSetup();
    return true;
}

// Opens the panel only while waiting for a launch. During a stage the same interaction buys the
// speed-up on the spot, without the base class's setup, and a finished batch leaves nothing to do
// here.
void Laboratory::EnterMiniGameSetup() {
    SaveData& data = SaveSystem::Data();
    switch (_saveData->State) {
    case LabResearchStates::WaitingForLaunchResearch: {
        MiniGame::EnterMiniGameSetup();
        if (_ui)
            UI<LaboratoryUI>().Initialize(
                data, *this, _settings->GetRequirement(_saveData->VaccineCompleted, _saveData->ResearchLevel),
                _saveData->ResearchLevel, _settings->GetTotalLevels(_saveData->VaccineCompleted));
        break;
    }
    case LabResearchStates::ResearchIsActive:
        if (!data.Resources.TryToRemoveCurrency(SpeedUpPrice().Amount, SpeedUpPrice().CurrencyType)) {
            OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
            break;
        }
        // Time beyond the target is lost: 10 minutes bought with 4 left just end this stage and do
        // not carry over to the next.
        _saveData->IncreaseTimer(static_cast<std::int64_t>(SpeedUpDuration()) * 60);
        RefreshSign();
        CheckResearchIsDone();
        if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
        if (const auto vibration = VibrateSystem::Instance()) vibration->TryToTaptic(TapticTypes::Light);
        break;
    case LabResearchStates::ResearchIsFinished: break;
    }
}

void Laboratory::OnExitButtonClicked() {
    // After a paid click StartResearch has already run, so the first argument is then false;
    // leaving while still waiting passes true.
    FinishMiniGame(_saveData->State != LabResearchStates::ResearchIsActive, GlobalConstants::AnimationDuration10);
}

void Laboratory::EnableOutline() {
    MiniGame::EnableOutline();
    if (_parts.WorldSign) _parts.WorldSign->Show();
}

void Laboratory::OnFinishTutorial() {
    MiniGame::OnFinishTutorial();
    // The door and the station wait for the tutorial's end as well as for the day.
    UpdateState(SaveSystem::Data());
}

int Laboratory::GetCollectedNPC(const SaveData& data, bool needGender, NPCGenderStates gender) const {
    if (!needGender) return static_cast<int>(data.Lab.CollectedNPC.size());
    return static_cast<int>(std::ranges::count(data.Lab.CollectedNPC, gender));
}

int Laboratory::GetCollectedBossReward(const SaveData& data) const { return CountOf(data, BossLabCollectable()); }

int Laboratory::GetCollectedBaggage(const SaveData& data) const {
    int total = 0;
    for (const std::string& key : BaggageLabCollectables()) total += CountOf(data, key);
    return total;
}

void Laboratory::OnResearchClick(CurrencyData price) {
    SaveData& data = SaveSystem::Data();
    // A look at the balance only; the money leaves further down, once the stage's goods have been
    // counted.
    if (!data.Resources.IsEnoughCurrency(price.Amount, price.CurrencyType)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    log::Info("Денег для исследования хватает, проверяем другие условия");
    const LabResearchRequirementSO& stage =
        _settings->GetRequirement(data.Lab.VaccineCompleted, data.Lab.ResearchLevel);
    // Every condition is tested before anything is taken, so that a stage refused halfway costs nothing.
    if (stage.NPC.UseNPCRequirement) {
        log::Info("Проверяем условие по НПС");
        if (GetCollectedNPC(data, stage.NPC.UseGenderRequirement, stage.NPC.RequiredGender) < stage.NPC.Amount) {
            log::Info("Условие по НПС не выполнено, прерываем проверки");
            return;
        }
    }
    if (stage.Boss.UseBossRequirement) {
        log::Info("Проверяем условие по боссу");
        if (GetCollectedBossReward(data) < stage.Boss.Amount) {
            log::Info("Условие по боссу не выполнено, прерываем проверки");
            return;
        }
    }
    if (stage.Baggage.UseBaggageRequirement) {
        log::Info("Проверяем условие по багажу");
        if (GetCollectedBaggage(data) < stage.Baggage.Amount) {
            log::Info("Условие по багажу не выполнено, прерываем проверки");
            return;
        }
    }
    // The one removal whose refusal is handled, so it comes before corpses, trophies and baggage
    // are taken.
    if (!data.Resources.TryToRemoveCurrency(price.Amount, price.CurrencyType)) {
        OnNotEnoughCurrency.Raise(ResourceTypes::SoftCurrency);
        return;
    }
    if (stage.NPC.UseNPCRequirement) {
        log::Info("Условие по НПС выполнено, списываем нпс из сейв системы");
        std::vector<NPCGenderStates>& collected = data.Lab.CollectedNPC;
        int left = stage.NPC.Amount;
        // Walks from the newest entry back, so erasing one does not shift those still to be
        // visited. With Male, another, Male and a demand for one Male, the last goes and the first
        // stays.
        for (auto entry = collected.size(); entry-- > 0 && left > 0;) {
            if (stage.NPC.UseGenderRequirement && collected[entry] != stage.NPC.RequiredGender) continue;
            if (stage.NPC.UseGenderRequirement)
                log::Info("Списали по полу {}", EnumName(collected[entry]));
            else
                log::Info("Списали без различия по полу {}", EnumName(collected[entry]));
            collected.erase(collected.begin() + static_cast<std::ptrdiff_t>(entry));
            --left;
        }
    }
    if (stage.Boss.UseBossRequirement) {
        log::Info("Условие по боссу выполнено, списываем нужное количество босс наград из сейв системы");
        data.Resources.RemoveCollectableAmount(BossLabCollectable(), stage.Boss.Amount);
    }
    if (stage.Baggage.UseBaggageRequirement) {
        log::Info("Условие по багажу выполнено, списываем нужное количество багажа из сейв системы");
        TakeBaggage(stage.Baggage.Amount);
    }
    StartResearch();
    if (const auto sound = SoundSystem::Instance()) sound->TryToBuy();
    // With a panel the exit goes through it; without one the mini-game is finished directly.
    // Neither happens unless the mini-game is active.
    if (_isActive && _ui)
        UI<LaboratoryUI>().Exit();
    else if (_isActive)
        OnExitButtonClicked();
    // Saved once the goods are gone and the stage is running, so that the payment and what it
    // bought are kept together.
    SaveSystem::Instance()->Save(false, false);
}

void Laboratory::TakeBaggage(int amount) {
    PlayerResourceData& wallet = SaveSystem::Resources();
    // Takes from the kinds in listed order: for 4, holdings of 2 and 5 give 2 and 2. The pass
    // limit ends the loop when the stock falls short.
    for (int pass = 0; pass < 100 && amount > 0; ++pass)
        for (const std::string& key : BaggageLabCollectables()) {
            const int taken = std::min(amount, wallet.GetCollectableAmount(key));
            wallet.RemoveCollectableAmount(key, taken);
            amount -= taken;
        }
}

void Laboratory::StartResearch() {
    _saveData->State = LabResearchStates::ResearchIsActive;
    // The stage before left the timer at its target, so without this reset the new one could end
    // at once.
    _saveData->ResearchTimer = 0;
    _saveData->TargetTimer = _settings->GetResearchTimeInSeconds(_saveData->VaccineCompleted, _saveData->ResearchLevel);
    UpdateState(SaveSystem::Data());
    RefreshSign();
}

void Laboratory::OnCollectVaccine() {
    // A batch is booked only from the finished state, and booking it leaves that state, so a
    // repeated event does not count it twice.
    if (!_saveData || _saveData->State != LabResearchStates::ResearchIsFinished) return;
    _saveData->OnCollectVaccine();
    UpdateState(SaveSystem::Data());
}

// Sets the room from the record and the day, reading the record without changing it. Parts are
// optional and tested one by one, and nothing happens until a save has been loaded.
void Laboratory::UpdateState(const SaveData& data) {
    if (!_saveData) return;
    const int opening = _settings->DayToOpenAccessToLab;
    const int day = data.Day.Number;
    const bool isOpen = day >= opening;
    const bool isTutorialDone = data.Tutorial.IsCompleted;
    const bool isResearching = _saveData->State == LabResearchStates::ResearchIsActive;
    const int totalLevels = _settings->GetTotalLevels(_saveData->VaccineCompleted);

    if (_parts.WorldSign) _parts.WorldSign->UpdateState(_saveData->State, _saveData->ResearchLevel, totalLevels);
    if (_parts.CloseSign) _parts.CloseSign->SetActive(!isOpen);
    if (_parts.CloseVisualContainer) _parts.CloseVisualContainer->SetActive(!isOpen && isTutorialDone);
    if (!isOpen) {
        // With the opening on day 3, day 1 announces 2 days to go; day 3 itself announces the
        // opening, and later days nothing.
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::DayToLab, opening - day);
        if (_parts.CloseSignText)
            _parts.CloseSignText->SetText(
                Format("{0} {1} {2}", Localize("Lab_OpenAccess"), opening - day, Localize("SleepUI_NewDayEvent_Days")));
    } else if (day == opening) {
        GlobalEventsManager::NewDayEvent(NewDayEventTypes::TodayLab, 0);
    }

    // Stays on during a stage, since the speed-up is sold here, and goes off while a batch waits.
    const bool isOffered = isOpen && isTutorialDone && _saveData->State != LabResearchStates::ResearchIsFinished;
    if (_interactionCollider) _interactionCollider->SetEnabled(isOffered);
    // A volume switched off tells nobody that the player has gone, so its outline would stay on for good.
    if (!isOffered) DisableOutline();
    if (_parts.EnterDoor) _parts.EnterDoor->ChangePlayerAccess(isOpen && isTutorialDone);

    if (_parts.ScientistAnimator) {
        _parts.ScientistAnimator->SetTrigger("AnimTrigger");
        _parts.ScientistAnimator->SetBool("Active", isResearching);
    }
    if (_parts.ActiveFx) _parts.ActiveFx->SetActive(isResearching);
    if (isResearching) {
        if (_parts.Scientist && _parts.ActivePoint)
            _parts.Scientist->SetPose(_parts.ActivePoint->Position(), _parts.ActivePoint->Rotation());
        if (_scientistCollider) _scientistCollider->SetCenter(_parts.ActiveColliderPosition);
    } else if (!_parts.IdlePositions.empty()) {
        // The spot changes with the day: of 3 spots, day 7 uses index 1. The animator gets the
        // same index, so pose and place belong together.
        const int spot = day % static_cast<int>(_parts.IdlePositions.size());
        const LaboratoryScientistPositionData& place = _parts.IdlePositions[spot];
        if (_parts.ScientistAnimator) _parts.ScientistAnimator->SetInteger("IdleState", spot);
        if (_parts.Scientist && place.Point) {
            Object& scientist = *_parts.Scientist;
            scientist.SetPose(place.Point->Position(), place.Point->Rotation());
            // The close-up finds him at his spot, to the left of the panel.
            if (_camera) {
                // Computed after SetPose, because both points are in the scientist's space and
                // must follow him to his new place.
                const Vec3 eye = scientist.TransformPoint(CloseUpEye);
                _camera->Owner().SetPose(eye, LookRotation(scientist.TransformPoint(CloseUpTarget) - eye));
            }
        }
        if (_scientistCollider) {
            _scientistCollider->SetCenter(place.ColliderCenter);
            _scientistCollider->SetRadius(place.ColliderRadius);
            _scientistCollider->SetHeight(place.ColliderHeight);
        }
    }
    PlayIf(_scientistTypingAudioSource, isResearching);
    PlayIf(_scientistActiveAudioSource, isResearching);

    const bool isFinished = _saveData->State == LabResearchStates::ResearchIsFinished;
    if (_parts.Vaccine) {
        _parts.Vaccine->Owner().SetActive(isFinished);
        // VaccineCompleted has not yet counted this batch, so the first gives just VaccineReward;
        // with a reward of 3, an extra of 1 and 2 batches taken, it is 5.
        if (isFinished)
            _parts.Vaccine->Offer(_settings->VaccineReward +
                                  _saveData->VaccineCompleted * _settings->ExtraVaccineRewardPerResearch);
    }
    PlayIf(_audioSource, isResearching);
}

void Laboratory::OnEnterPause() {
    if (_audioSource) _audioSource->SetMuted(true);
    for (const Handle<AudioSource>& source :
         {_labIdleAudioSource, _scientistActiveAudioSource, _scientistTypingAudioSource})
        if (source) source->Pause();
}

// The scientist's sources are not resumed by name: UpdateState starts them again if a stage runs
// and sound is on, and so picks up a setting changed during the pause.
void Laboratory::OnExitPause() {
    if (_audioSource) _audioSource->SetMuted(false);
    if (_labIdleAudioSource && IsSoundOn()) _labIdleAudioSource->Resume();
    UpdateState(SaveSystem::Data());
}

void Laboratory::OnWakeButtonClicked() {
    const SaveData& data = SaveSystem::Data();
    if (data.Day.Number < _settings->DayToOpenAccessToLab || data.FirstEnterLabTutorial) return;
    StartRoutine(VLQLibrary::DelayedCall(
        [this] {
            // Tested when the delay is over, as the point may be gone by then.
            if (_parts.TutorialPoint) OnFirstLabTutorial.Raise(*_parts.TutorialPoint);
        },
        GlobalConstants::AnimationDuration10));
}

} // namespace sequora

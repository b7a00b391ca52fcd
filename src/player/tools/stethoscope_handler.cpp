/*
 * Runs the check of a patient's lungs with the stethoscope. Vision events set _isReadyToListen and
 * the patient, a press starts CheckLungsRoutine, and the routine counts up to the listening time
 * of the model's level while it raises progress and pulses. Letting go, looking away or putting
 * the tool away ends it through ClearListenRoutine, which also resets sound, pose and effect. A
 * check that runs its full time reports to the patient's health. Update only moves the chest
 * piece, following _isPoseActive.
 */
#include "player/tools/stethoscope_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/health/npc_health.h"
#include "npc/health/symptom_settings.h"
#include "npc/npc.h"
#include "player/player_manager.h"
#include "player/vision/vision.h"
#include "ui/pause/pause_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

/// Seconds for the chest piece to go to the chest and back.
constexpr float PoseTime = 0.2f;
// Added to the rest position in full when the pose weight is 1.
constexpr Vec3 PoseOffset{-0.05f, 0.05f, 0.08f};

void Pulse(TapticTypes kind) {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(kind);
}

bool Holds(const std::vector<SymptomTypes>& kinds, SymptomTypes kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

} // namespace

const StethoscopeSettingSO& StethoscopeHandler::Config() const { return ForActiveModel(_settings->Models); }

void StethoscopeHandler::OnEnable() {
    // Unlike the scanner, this tool is not in hand at the start, and loading a save only picks its
    // model.
    _isActive = false;
    ToolHandler::OnEnable();
    Listen(Vision::OnLookAtLungs, &StethoscopeHandler::OnLookAtLungs);
    Listen(Vision::OnLostLungs, &StethoscopeHandler::OnLostLungs);
    Listen(PauseUI::OnEnterPauseUI, [this] {
        _audioSourceWasActive = _audioSource->IsPlaying();
        _audioSource->Pause();
    });
    Listen(PauseUI::OnExitPauseUI, [this] {
        // Resumes only what was playing when the pause began, and only if sound is still on after
        // a visit to the pause screen.
        if (_audioSourceWasActive && Settings::IsSoundOn()) _audioSource->Resume();
    });
}

// Model and level

void StethoscopeHandler::OnFinishLoading(SaveData& data) {
    if (data.Tools.IsOpen(ToolTypes::Stethoscope)) UpdateActiveNumber(data);
}

void StethoscopeHandler::UpdateActiveNumber(SaveData& data) {
    const ShopCategoryData& category = data.Shop.Stethoscopes;
    // With none chosen yet, the basic model.
    _activeToolNumber = std::clamp(category.ChoosenModel, 0, static_cast<int>(_tools.size()) - 1);
    // The level is held within the Speed table of the chosen model, so the model number has to be
    // set before Config() is asked.
    _choosenModelLevel =
        std::clamp(category.GetModelLevel(_activeToolNumber), 0, static_cast<int>(Config().Speed.size()) - 1);
    _listeningTime = Config().GetSpeed(_choosenModelLevel);
}

void StethoscopeHandler::OnOpenTool(ToolTypes type) {
    if (type == ToolTypes::Stethoscope) OpenFirstModel(SaveSystem::Data().Shop.Stethoscopes);
}

ParticleSystem& StethoscopeHandler::ActiveEffect() const { return *ForActiveModel(_stethoscopeFx); }

void StethoscopeHandler::Activate() {
    ToolHandler::Activate();
    ActiveEffect().Stop(true);
}

void StethoscopeHandler::Deactivate() {
    ToolHandler::Deactivate();
    ClearListenRoutine();
}

// The lungs

void StethoscopeHandler::OnLookAtLungs() {
    const auto player = PlayerManager::Instance();
    // While the lungs are already in view the first patient is kept; OnLostLungs has to come
    // before another can be taken.
    if (!_isActive || _isReadyToListen || !player || !player->VisionNPC()) return;
    _isReadyToListen = true;
    _npc = player->VisionNPC();
}

void StethoscopeHandler::OnLostLungs() {
    if (!_isReadyToListen) return;
    _isReadyToListen = false;
    // Looking away cancels a check under way. OnStopListening is raised below even when none was
    // running.
    if (_isListeningActive) ClearListenRoutine();
    OnStopListening.Raise();
}

// Press and release

void StethoscopeHandler::OnStartAction(InteractionTypes type) {
    if (!_isActive || !_isPlayerActive || !_isReadyToListen || type != InteractionTypes::CheckLungs) return;
    if (_listenRoutine.IsRunning()) return;
    // A check that ran to its end leaves the pose forward and the sound on until release, so any
    // such remains are cleared before a new one starts.
    ClearListenRoutine();
    // Starts full, so the first beat comes one whole cooldown after the pulse that opens the
    // check.
    _hapticCooldown = _settings->HapticSignalCooldown;
    _listenRoutine = StartRoutine(CheckLungsRoutine());
}

void StethoscopeHandler::OnReleaseAction(InteractionTypes type) {
    // After a finished check this release is also what mutes the sound and sends the chest piece
    // back.
    if (_isActive && type == InteractionTypes::CheckLungs && _isPlayerActive) ClearListenRoutine();
}

void StethoscopeHandler::ClearListenRoutine() {
    _isListeningActive = false;
    _listenRoutine.Stop();
    _listenRoutine = {};
    _audioSource->SetMuted(true);
    _isPoseActive = false;
    ActiveEffect().Stop();
    OnStopListening.Raise();
}

Routine StethoscopeHandler::CheckLungsRoutine() {
    OnStartListening.Raise();
    _isListeningActive = true;
    _isPoseActive = true;
    _audioSource->SetMuted(!Settings::IsSoundOn());
    ActiveEffect().Play();
    Pulse(TapticTypes::Light);
    // A copy of the handle keeps this check on the patient it began with, even if _npc changes in
    // between.
    const Handle<NPC> npc = _npc;
    if (!npc) co_return;
    const std::vector<SymptomTypes> kinds = npc->Health().SymptomsTypes();
    // The symptoms are read once, before the wait, so the beat stays the same through the whole
    // check. When both lung symptoms are present, the suspicious one decides the strength.
    const bool isSuspicious = Holds(kinds, SymptomTypes::Suspicious_Lungs);
    const bool hasLungsSymptom = isSuspicious || Holds(kinds, SymptomTypes::Danger_Infected_Lungs);
    const TapticTypes beat = isSuspicious      ? TapticTypes::VeryLight
                             : hasLungsSymptom ? TapticTypes::Light
                                               : TapticTypes::VeryVeryLight;
    const TapticTypes last = isSuspicious      ? TapticTypes::Light
                             : hasLungsSymptom ? TapticTypes::Medium
                                               : TapticTypes::VeryLight;
    float timer = 0;
    const float target = Config().GetSpeed(_choosenModelLevel);
    // Being put away, a mini-game, losing sight of the lungs or losing the patient each end the
    // loop early, at the next frame.
    while (_isActive && _isPlayerActive && _isReadyToListen && timer < target && npc) {
        timer += Time::Delta();
        // The last step may overshoot, for instance 3.01 of 3 seconds, so progress is capped at 1.
        OnUpdateListening.Raise(*npc, std::min(timer / target, 1.0f));
        _hapticCooldown -= Time::Delta();
        if (_hapticCooldown <= 0) {
            _hapticCooldown = _settings->HapticSignalCooldown;
            Pulse(beat);
        }
        co_await NextFrame();
    }
    // Tells a broken-off check from a full one: stopping at 1.2 of 3 seconds ends here and finds
    // nothing. The patient is tested again because it may have gone during the last wait.
    if (timer < target || !npc) {
        ClearListenRoutine();
        co_return;
    }
    // Healthy lungs skip the search but still reach OnFinishMeasureLungs below, so the check
    // counts as done for them too.
    if (hasLungsSymptom)
        npc->Health().FindSymptomsByMeasure({SymptomTypes::Suspicious_Lungs, SymptomTypes::Danger_Infected_Lungs});
    Pulse(last);
    ActiveEffect().Stop();
    npc->Health().OnFinishMeasureLungs();
    OnFinishListening.Raise();
    // The routine clears only this flag, so looking away afterwards does not run
    // ClearListenRoutine for a check that is already over.
    _isListeningActive = false;
}

// Stations

void StethoscopeHandler::OnStartMiniGame(MiniGames game) {
    ToolHandler::OnStartMiniGame(game);
    _isPlayerActive = false;
    // The patient has to be looked at again after the mini-game, since OnExitMiniGame does not
    // restore this.
    _isReadyToListen = false;
}

void StethoscopeHandler::OnExitMiniGame(MiniGames game) {
    ToolHandler::OnExitMiniGame(game);
    _isPlayerActive = true;
}

void StethoscopeHandler::Update() {
    // The chest piece goes forward to the chest while listening.
    const float step = Time::Delta() / PoseTime;
    // At a frame of 0.02 s the step is 0.1, so the move takes ten frames. The weight turns round
    // from where it stands, so a short press makes no jump.
    _poseWeight = std::clamp(_poseWeight + (_isPoseActive ? step : -step), 0.0f, 1.0f);
    _pose->SetLocalPosition(_restPosition + PoseOffset * _poseWeight);
}

} // namespace sequora

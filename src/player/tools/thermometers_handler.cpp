/*
 * Measures an NPC's temperature while a button is held. Vision events choose the NPC and say
 * whether it is near enough, a press then starts a coroutine, and the coroutine reports progress
 * frame by frame until the model's time is up. Release, a lost target and putting the tool away go
 * through ClearMeasureRoutine, while a mini-game only drops flags that the coroutine checks. These
 * paths share the NPC handle, the flags and the picks, so the coroutine copies what must not
 * change under it. Update moves the model separately, following the pose flag.
 */
#include "player/tools/thermometers_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/global_constants.h"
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

/// Seconds for the thermometer to come up to the face, and to go back down.
constexpr float PoseTime = 0.18f;
/// The measuring pose, from the resting one: forward, up towards the crosshair, and tipped level.
constexpr Vec3 PoseOffset{-0.03f, 0.06f, 0.05f};
constexpr Vec3 PoseTurn{-4, -3, 0};

bool HasSymptom(const NPC& npc, SymptomTypes kind) {
    const std::vector<SymptomTypes>& kinds = npc.Health().SymptomsTypes();
    return std::ranges::find(kinds, kind) != kinds.end();
}

void Pulse() {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

} // namespace

const ThermometerSettingSO& ThermometersHandler::Config() const { return ForActiveModel(_settings->Models); }

void ThermometersHandler::OnEnable() {
    _isActive = false;
    ToolHandler::OnEnable();
    Listen(Vision::OnUpdateStencilDistance, &ThermometersHandler::OnUpdateStencilDistance);
    Listen(Vision::OnLostStencilCapsule, &ThermometersHandler::OnLostStencilCapsule);
    Listen(Vision::OnUpdateVisionNPC, &ThermometersHandler::OnUpdateVisionNPC);
    Listen(PauseUI::OnEnterPauseUI, &ThermometersHandler::OnEnterPause);
    Listen(PauseUI::OnExitPauseUI, &ThermometersHandler::OnExitPause);
}

// Model and level

void ThermometersHandler::OnFinishLoading(SaveData& data) {
    if (data.Tools.IsOpen(ToolTypes::Thermometer)) UpdateActiveNumber(data);
}

void ThermometersHandler::UpdateActiveNumber(SaveData& data) {
    const ShopCategoryData& category = data.Shop.Thermometers;
    // With none chosen yet, the basic model: a thermometer in hand is never an empty hand.
    _activeToolNumber = std::clamp(category.ChoosenModel, 0, static_cast<int>(_tools.size()) - 1);
    // Read after the clamp, so that the level belongs to the model really in hand.
    _choosenModelLevel = category.GetModelLevel(_activeToolNumber);
}

void ThermometersHandler::OnOpenTool(ToolTypes type) {
    if (type == ToolTypes::Thermometer) OpenFirstModel(SaveSystem::Data().Shop.Thermometers);
}

// Target

void ThermometersHandler::OnUpdateVisionNPC(NPC* npc) {
    // _npc is kept when the target is lost, so looking back at the same NPC keeps its picks and
    // gives the same reading.
    if (!npc || npc->IsAttacked()) return OnLostStencilCapsule();
    if (npc != _npc.Get()) _picks.Regenerate(*_settings);
    _npc = *npc;
}

void ThermometersHandler::OnUpdateStencilDistance(float distance) {
    // The view can pass straight from one NPC to the next without a word; the reading is the new one's.
    if (const auto player = PlayerManager::Instance()) {
        if (const Handle<NPC> seen = player->VisionNPC(); seen && seen.Get() != _npc.Get() && !seen->IsDead())
            OnUpdateVisionNPC(seen.Get());
    }
    if (!_isActive || !_npc || _npc->IsAttacked() || _npc->IsDead()) return;
    // A distance equal to the limit is already too far.
    if (distance >= GlobalConstants::DistanceToRaycastNPCCapsule) return OnLostStencilCapsule();
    _isReadyToMeasure = true;
}

void ThermometersHandler::OnLostStencilCapsule() {
    // Repeated reports of a loss end here, so no stop is raised for a target that was not ready.
    if (!_isReadyToMeasure) return;
    _isReadyToMeasure = false;
    // This raises OnStopMeasuring as well, so its listeners must bear more than one stop for one
    // measurement.
    ClearMeasureRoutine();
    OnStopMeasuring.Raise();
}

// Press and release

void ThermometersHandler::OnStartAction(InteractionTypes type) {
    if (!_isActive || !_isPlayerActive || !_isReadyToMeasure || _isMeasureActive) return;
    if (type != InteractionTypes::MeasureTemperature || !_npc || _npc->IsDead()) return;
    // A finished measurement leaves its pose, sound and glow on; they are taken down here before
    // the next one begins.
    ClearMeasureRoutine();
    _measureRoutine = StartRoutine(MeasureTemperatureRoutine());
}

void ThermometersHandler::OnReleaseAction(InteractionTypes type) {
    // An early release abandons the measurement, while one after the finish ends the pose, sound
    // and glow and raises the stop that resets the readout.
    if (_isActive && type == InteractionTypes::MeasureTemperature && _isPlayerActive) ClearMeasureRoutine();
}

void ThermometersHandler::ClearMeasureRoutine() {
    _isMeasureActive = false;
    _measureRoutine.Stop();
    _measureRoutine = {};
    SetMuted(true);
    _isPoseActive = false;
    _thermometerFx->SetActive(false);
    OnStopMeasuring.Raise();
}

Routine ThermometersHandler::MeasureTemperatureRoutine() {
    OnStartMeasuring.Raise();
    _isMeasureActive = true;
    _isPoseActive = true;
    SetMuted(!Settings::IsSoundOn());
    _thermometerFx->SetActive(true);
    Pulse();

    float timer = 0;
    const float target = Config().GetSpeed(_choosenModelLevel);
    // The NPC and its two figures are held in locals, so a change of _npc or _picks between frames
    // alters neither the reading nor whom it counts for.
    const Handle<NPC> npc = _npc;
    float maxTemperature = _picks.FillerDefault;
    float temperature = _picks.ValueDefault;
    bool hasTemperatureSymptom = false;
    if (HasSymptom(*npc, SymptomTypes::Suspicious_Temperature)) {
        maxTemperature = _picks.FillerSuspicious;
        temperature = _picks.ValueSuspicious;
        hasTemperatureSymptom = true;
    }
    // Tested second, so danger wins when the NPC has both symptoms.
    if (HasSymptom(*npc, SymptomTypes::Danger_Temperature)) {
        maxTemperature = _picks.FillerDanger;
        temperature = _picks.ValueDanger;
        hasTemperatureSymptom = true;
    }
    const float start = _settings->StartTemperatureValue;
    // From a start of 16 to a pick of 37 the delta is 21, so half way the readout says 26.5.
    const float delta = temperature - start;

    while (_isActive && _isPlayerActive && _isReadyToMeasure && timer < target) {
        timer += Time::Delta();
        const float progress = timer / target;
        OnUpdateMeasuring.Raise(maxTemperature * progress, progress, start + delta * progress);
        co_await NextFrame();
    }
    // Time left over means that a flag fell, so no symptom is found and no finish is raised.
    if (timer < target) {
        ClearMeasureRoutine();
        co_return;
    }

    // The handle is tested again, as the NPC may have gone during the frames waited.
    if (hasTemperatureSymptom && npc)
        npc->Health().FindSymptomsByMeasure({SymptomTypes::Suspicious_Temperature, SymptomTypes::Danger_Temperature});
    // Reported without a symptom too, and with the full pick, whatever the length of the last
    // frame.
    if (npc) npc->Health().OnFinishMeasureTemperature(start + delta);
    OnFinishMeasuring.Raise();
    if (Settings::IsSoundOn()) _doneSource->Play();
    Pulse();
    // Pose, sound and glow stay on until ClearMeasureRoutine runs, so the thermometer is held up
    // until the button is let go.
    _isMeasureActive = false;
}

// Stations and pause

void ThermometersHandler::OnStartMiniGame(MiniGames game) {
    ToolHandler::OnStartMiniGame(game);
    // Releases are ignored from here on, so a running measurement relies on its own loop to see
    // these flags and clean up.
    _isPlayerActive = false;
    _isReadyToMeasure = false;
}

void ThermometersHandler::OnExitMiniGame(MiniGames game) {
    ToolHandler::OnExitMiniGame(game);
    // Readiness is not restored with it: the next distance from Vision has to grant that.
    _isPlayerActive = true;
}

void ThermometersHandler::Deactivate() {
    ToolHandler::Deactivate();
    ClearMeasureRoutine();
    // Put away, it comes back down at once.
    _poseWeight = 0;
}

void ThermometersHandler::OnEnterPause() {
    _audioSourceWasActive = _audioSource->IsPlaying() && !_audioSource->IsMuted();
    _audioSource->Pause();
}

void ThermometersHandler::OnExitPause() {
    // The setting is read again rather than remembered, so sound switched off in the meantime
    // stays off.
    if (_audioSourceWasActive && Settings::IsSoundOn()) _audioSource->Resume();
}

void ThermometersHandler::SetMuted(bool isMuted) { _audioSource->SetMuted(isMuted); }

void ThermometersHandler::Update() {
    const float step = Time::Delta() / PoseTime;
    // A frame of 0.018 s moves the weight by 0.1, and a pose reversed half way returns from where
    // it stands.
    _poseWeight = std::clamp(_poseWeight + (_isPoseActive ? step : -step), 0.0f, 1.0f);
    // Softens both ends of the move: 0.25 becomes about 0.16, 0.5 stays 0.5 and 0.75 becomes about
    // 0.84.
    const float eased = _poseWeight * _poseWeight * (3 - 2 * _poseWeight);
    _pose->SetLocalPosition(_restPosition + PoseOffset * eased);
    // The turn is set outright, so rest means no rotation, whereas the position is added to the
    // resting one.
    _pose->SetLocalEuler(PoseTurn * eased);
}

} // namespace sequora

/*
 * Shows, colours and sounds a pair of lungs while four things hold at once: the NPC is in the
 * check zone, the stethoscope is the active tool, the player looks at this NPC, and the NPC is
 * alive. Event listeners and the zone calls set these flags, and UpdateState turns them into
 * visibility, a collider and a breath. SetState picks the clip, breath length and target colour;
 * the listening's progress then blends volume, colour and depth towards them. Near full progress
 * the lungs count as detected and hold their look until SetHealth starts them afresh.
 */
#include "npc/health/npc_lungs.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/settings/settings.h"
#include "npc/health/breathe_settings.h"
#include "npc/health/health_status_data.h"
#include "npc/npc.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/tool_handler.h"
#include "player/vision/vision.h"
#include "ui/pause/pause_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

bool Holds(const HealthStatusData& health, SymptomTypes kind) {
    return std::ranges::find(health.Symptoms, kind) != health.Symptoms.end();
}

} // namespace

void NPCLungs::OnEnable() {
    Interactable::OnEnable();
    Listen(ToolHandler::OnActivateToolType, [this](ToolTypes type) {
        _isActiveTool = type == ToolTypes::Stethoscope;
        UpdateState();
    });
    // A null NPC counts as looking here once detection is complete, so finished lungs stay visible
    // when the view leaves the body. Looking at another NPC still hides them.
    Listen(Vision::OnUpdateVisionNPC, [this](sequora::NPC* npc) {
        _isLookAtMe = (npc && npc == _npc.Get()) || (!npc && _isFullDetected);
        UpdateState();
    });
    Listen(StethoscopeHandler::OnStartListening, [this] {
        if (_isOnCheck && _isActiveTool && _isLookAtMe && !_isFullDetected) StartBreathProccess();
    });
    Listen(StethoscopeHandler::OnUpdateListening,
           [this](sequora::NPC&, float progress) { OnUpdateListening(progress); });
    // Breaking off early loses the progress. The breath routine runs on, but at depth 0, until the
    // next start of listening restarts it.
    Listen(StethoscopeHandler::OnStopListening, [this] {
        if (_isOnCheck && !_isFullDetected) ClearEffects();
    });
    // Read before Pause, so that leaving the pause resumes only a sound that the pause itself cut
    // off.
    Listen(PauseUI::OnEnterPauseUI, [this] {
        _audioSourceWasActive = _audioSource->IsPlaying();
        _audioSource->Pause();
    });
    Listen(PauseUI::OnExitPauseUI, [this] {
        if (_audioSourceWasActive && Settings::IsSoundOn()) _audioSource->Resume();
    });
    UpdateState();
}

void NPCLungs::OnDisable() {
    _breathe.Stop();
    _audioSource->Stop();
}

// State

void NPCLungs::SetHealth(const HealthStatusData& health) {
    // Must be cleared before SetState, whose UpdateState starts a breath only while detection is
    // incomplete.
    _isFullDetected = false;
    if (Holds(health, SymptomTypes::Suspicious_Lungs))
        SetState(NPCHealthStatusTypes::Suspicious);
    else if (Holds(health, SymptomTypes::Danger_Infected_Lungs))
        SetState(NPCHealthStatusTypes::Infected);
    else
        SetState(NPCHealthStatusTypes::Healthy);
}

void NPCLungs::SetState(NPCHealthStatusTypes state) {
    _state = state;
    const NPCGenderStates gender = _npc ? _npc->Data().Info->Gender : NPCGenderStates::Male;
    _audioSource->SetClip(AudioClip(_settings->GetBreatheClip(gender, state)));
    switch (state) {
    case NPCHealthStatusTypes::Healthy:
        _breatheDuration = _settings->HealthyBreathDuration;
        _targetColor = _settings->HealthyColor;
        break;
    case NPCHealthStatusTypes::Suspicious:
        _breatheDuration = _settings->SuspiciousBreathDuration;
        _targetColor = _settings->SuspiciousColor;
        break;
    // Infected and Zombie share one look and breath length.
    default:
        _breatheDuration = _settings->InfectedBreathDuration;
        _targetColor = _settings->InfectedColor;
        break;
    }
    UpdateState();
}

void NPCLungs::OnReachCheckZone() {
    _isOnCheck = true;
    UpdateState();
}

void NPCLungs::OnExitCheckZone() {
    _isOnCheck = false;
    UpdateState();
}

void NPCLungs::OnAttack() { _audioSource->Stop(); }

void NPCLungs::OnDeath() {
    _isAlive = false;
    _audioSource->Stop();
    UpdateState();
}

bool NPCLungs::IsShown() const { return _isOnCheck && _isActiveTool && _isLookAtMe && _isAlive; }

// While detection is incomplete, a call that finds the lungs shown restarts the breath and,
// through ClearEffects, drops the progress shown so far.
void NPCLungs::UpdateState() {
    const bool isShown = IsShown();
    _model->SetActive(isShown);
    if (_collider) _collider->SetEnabled(isShown);
    if (isShown && !_isFullDetected) StartBreathProccess();
}

// Breathing

void NPCLungs::StartBreathProccess() {
    if (_breathe.IsRunning()) {
        _breathe.Stop();
        SetShapes(_settings->MinBlendshapeAmount, _settings->MaxBlendshapeAmount);
        _audioSource->Stop();
    }
    // ClearEffects stops the source, so it has to come before Play. The clip then runs at volume 0
    // until progress raises it.
    if (!_isFullDetected) ClearEffects();
    if (Settings::IsSoundOn()) _audioSource->Play();
    _breathe = StartRoutine(BreatheRoutine());
}

void NPCLungs::ClearEffects() {
    _audioSource->Stop();
    _audioSource->SetVolume(0);
    SetColor(_settings->UnknownColor);
    _lungsBlendshapeCoefficient = 0;
}

void NPCLungs::OnUpdateListening(float progress) {
    if (!_isOnCheck || _isFullDetected || !_isLookAtMe) return;
    // At progress 0.5 the volume is half of MaxBreatheVolume and the colour lies midway between
    // unknown and target.
    const float a = std::clamp(progress, 0.0f, 1.0f);
    _audioSource->SetVolume(a * _settings->MaxBreatheVolume);
    SetColor(_settings->UnknownColor + (_targetColor - _settings->UnknownColor) * a);
    _lungsBlendshapeCoefficient = progress;
    // Set last, so this call's nearly full effects are the ones that stay: later calls return at
    // the top.
    _isFullDetected = progress >= 0.99f;
}

float NPCLungs::Volume() const { return _audioSource->Volume(); }

Color NPCLungs::CurrentColor() const { return _mesh ? _mesh->SharedMaterial()->MainColor() : Color(); }

Routine NPCLungs::BreatheRoutine() {
    const float most = _settings->MaxBlendshapeAmount;
    const float least = _settings->MinBlendshapeAmount;
    while (true) {
        // In, then out; the depth follows how far the listening has come.
        for (const bool isInhaling : {true, false}) {
            float elapsed = 0;
            // Testing at the end gives at least one frame per half, even with a duration of 0,
            // where t is taken as 1 to avoid dividing by zero.
            do {
                const float t = _breatheDuration > 0 ? std::clamp(elapsed / _breatheDuration, 0.0f, 1.0f) : 1;
                const float c = _lungsBlendshapeCoefficient;
                // With c 0.5, least 0, most 100 and t 0.25, falling is 37.5 and rising 12.5. The
                // two swap shapes between the halves, so a half begins about where the one before
                // ended.
                const float falling = c * (most + t * (least - most));
                const float rising = c * (least + t * (most - least));
                if (isInhaling)
                    SetShapes(falling, rising);
                else
                    SetShapes(rising, falling);
                co_await NextFrame();
                elapsed += Time::Delta();
            } while (elapsed < _breatheDuration);
        }
        co_await NextFrame();
    }
}

// A negative index means there is no such shape to drive, and that half is skipped.
void NPCLungs::SetShapes(float inhale, float exhale) {
    if (!_mesh) return;
    if (_inhaleShape >= 0) _mesh->SetBlendShapeWeight(_inhaleShape, inhale);
    if (_exhaleShape >= 0) _mesh->SetBlendShapeWeight(_exhaleShape, exhale);
}

void NPCLungs::SetColor(Color color) {
    if (_mesh) _mesh->OwnMaterial().SetMainColor(color);
}

} // namespace sequora

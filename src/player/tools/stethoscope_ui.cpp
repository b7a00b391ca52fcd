/*
 * Shows the stethoscope's panel by turning static events of the tool handlers into a wave and a
 * progress bar. Choosing a tool shows or hides the canvas and starts or stops the wave; a
 * listening update then passes on the share done, by which the renderer scales its pattern. The
 * events only store a pattern and a share, and the drawing happens in the renderer's own Update.
 */
#include "player/tools/stethoscope_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/rect.h"
#include "engine/core/time.h"
#include "npc/health/npc_health.h"
#include "npc/npc.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/tool_handler.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace sequora {

// The wave

void StethoscopeSineWaveRenderer::ChangeSineSettings(const SineSettings& settings, float value) {
    _activeSineSettings = settings;
    _value = value;
}

void StethoscopeSineWaveRenderer::Activate() {
    _isActive = true;
    _line->SetEnabled(true);
}

void StethoscopeSineWaveRenderer::Deactivate() {
    _isActive = false;
    _line->SetEnabled(false);
}

void StethoscopeSineWaveRenderer::Update() {
    if (!_isActive) return;
    // Amplitude, frequency and speed all grow with the share: at 0.5, a pattern of 0.65, 3.5 and 7
    // is drawn as 0.325, 1.75 and 3.5.
    _currentSineSettings = _activeSineSettings * std::clamp(_value, 0.0f, 1.0f);
    // Summed frame by frame, so a change of speed alters the motion without a jump in phase.
    _phase += Time::Delta() * _currentSineSettings.Speed;
    DrawSineWave();
}

void StethoscopeSineWaveRenderer::DrawSineWave() {
    const Vec2 size = Rect::Of(_line->Owner()).Size();
    const int count = _line->PointCount();
    for (int index = 0; index < count; ++index) {
        // Runs from 0 at the left edge to 1 at the right, which takes at least two points.
        const float t = static_cast<float>(index) / static_cast<float>(count - 1);
        const float wave = std::sin(_phase + t * _currentSineSettings.Frequency * std::numbers::pi_v<float> * 2);
        _line->SetPoint(index, {size.x * t - size.x / 2, size.y / 2 * _currentSineSettings.Amplitude * wave});
    }
}

// The panel

void StethoscopeUI::OnEnable() {
    Listen(ToolHandler::OnActivateToolType, &StethoscopeUI::OnActivateToolType);
    Listen(StethoscopeHandler::OnStartListening, &StethoscopeUI::OnStartMeasuring);
    Listen(StethoscopeHandler::OnUpdateListening, &StethoscopeUI::OnUpdateMeasuring);
    Listen(StethoscopeHandler::OnStopListening, &StethoscopeUI::OnStartMeasuring);
}

void StethoscopeUI::OnActivateToolType(ToolTypes type) {
    const bool isShown = type == ToolTypes::Stethoscope;
    _canvas->SetEnabled(isShown);
    if (isShown)
        _waveRenderer->Activate();
    else
        _waveRenderer->Deactivate();
    OnStartMeasuring();
}

void StethoscopeUI::OnStartMeasuring() {
    _measureTimerFiller->SetFill(0);
    // A share of 0 flattens the line whatever EmptySine holds.
    _waveRenderer->ChangeSineSettings(_settings->EmptySine, 0);
}

void StethoscopeUI::OnUpdateMeasuring(NPC& npc, float timerValue) {
    _waveRenderer->ChangeSineSettings(_settings->GetSine(npc.Health().SymptomsTypes()), timerValue);
    _measureTimerFiller->SetFill(timerValue);
}

} // namespace sequora

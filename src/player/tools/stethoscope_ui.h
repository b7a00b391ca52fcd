#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/stethoscope_settings.h"
#include "player/tools/tool_types.h"

namespace engine {
class Canvas;
class Image;
class Polyline;
} // namespace engine

namespace sequora {

class NPC;

/// A wave on a panel that grows, as the stethoscope listens, from a flat line to the pattern of the lungs heard.
class StethoscopeSineWaveRenderer final : public engine::Behaviour {
public:
    static constexpr int Points = 64;

    /// `line` lies in a rectangle whose size bounds the wave.
    static StethoscopeSineWaveRenderer& Build(engine::Object& object, engine::Polyline& line);

    /// The wave to draw at full size, and how much of it, 0..1.
    void ChangeSineSettings(const SineSettings& settings, float value);
    void Activate();
    void Deactivate();
    const SineSettings& Current() const { return _currentSineSettings; }

private:
    void Update() override;
    void DrawSineWave();

    engine::Handle<engine::Polyline> _line;
    SineSettings _activeSineSettings;
    SineSettings _currentSineSettings;
    float _phase = 0;
    float _value = 0;
    bool _isActive = false;
};

/// The stethoscope's panel while it is in hand: the wave and how far the listening has come.
class StethoscopeUI final : public engine::Behaviour {
public:
    static StethoscopeUI& Build(engine::Object& object);

private:
    void OnEnable() override;
    void OnActivateToolType(ToolTypes type);
    void OnStartMeasuring();
    void OnUpdateMeasuring(NPC& npc, float timerValue);

    const StethoscopeSymptomSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Image> _measureTimerFiller;
    engine::Handle<StethoscopeSineWaveRenderer> _waveRenderer;
};

} // namespace sequora

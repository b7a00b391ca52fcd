#pragma once

#include "player/tools/thermometer_settings.h"
#include "player/tools/tool_handler.h"

namespace engine {
class AudioSource;
}

namespace sequora {

class NPC;

/// The thermometer: held up to an NPC within reach while the button is held, it climbs to the NPC's temperature
/// and, at the end, stores the reading and finds a temperature symptom.
class ThermometersHandler final : public ToolHandler {
public:
    static inline engine::Event<> OnStartMeasuring;
    static inline engine::Event<> OnStopMeasuring;
    static inline engine::Event<> OnFinishMeasuring;
    /// With the filler's share of the scale, the share of the measurement done, and the temperature shown.
    static inline engine::Event<float, float, float> OnUpdateMeasuring;

    /// `pose` carries the models and is raised to the measuring pose; `fx` is shown while measuring; `sound` is
    /// the measuring loop.
    static ThermometersHandler& Build(engine::Object& object, engine::Camera& handsCamera,
                                      std::vector<engine::Handle<engine::Object>> models, engine::Object& pose,
                                      engine::Object& fx, engine::AudioSource& sound, engine::AudioSource& done);

    const TemperatureSymptomSettingsSO& Settings() const { return *_settings; }
    const ThermometerSettingSO& Config() const;
    bool IsReadyToMeasure() const { return _isReadyToMeasure; }
    bool IsMeasureActive() const { return _isMeasureActive; }

private:
    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(SaveData& data) override;
    void Deactivate() override;
    void OnStartMiniGame(MiniGames game) override;
    void OnExitMiniGame(MiniGames game) override;
    void OnStartAction(InteractionTypes type) override;
    void OnReleaseAction(InteractionTypes type) override;
    void OnOpenTool(ToolTypes type) override;
    void OnEnable() override;
    void Update() override;

    void OnUpdateVisionNPC(NPC* npc);
    void OnUpdateStencilDistance(float distance);
    void OnLostStencilCapsule();
    void OnEnterPause();
    void OnExitPause();
    void ClearMeasureRoutine();
    engine::Routine MeasureTemperatureRoutine();
    void SetMuted(bool isMuted);

    const TemperatureSymptomSettingsSO* _settings = nullptr;
    TemperaturePicks _picks;
    engine::Handle<engine::Object> _pose;
    engine::Vec3 _restPosition{0};
    engine::Handle<engine::Object> _thermometerFx;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::Handle<engine::AudioSource> _doneSource;
    engine::RoutineHandle _measureRoutine;
    engine::Handle<NPC> _npc;
    int _choosenModelLevel = 0;
    /// How far the tool is raised towards the face, 0..1.
    float _poseWeight = 0;
    bool _isPoseActive = false;
    bool _isPlayerActive = true;
    bool _isReadyToMeasure = false;
    bool _isMeasureActive = false;
    bool _audioSourceWasActive = false;
};

} // namespace sequora

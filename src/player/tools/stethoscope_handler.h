#pragma once

#include "player/tools/stethoscope_settings.h"
#include "player/tools/tool_handler.h"

namespace engine {
class AudioSource;
class ParticleSystem;
} // namespace engine

namespace sequora {

class NPC;

/// The stethoscope: put to an NPC's chest while the button is held, it listens for as long as its level asks, while
/// the phone beats with the lungs and the NPC's lungs show through the chest; at the end the lungs are measured and a
/// lung symptom is found.
class StethoscopeHandler final : public ToolHandler {
public:
    static inline engine::Event<> OnStartListening;
    static inline engine::Event<> OnStopListening;
    static inline engine::Event<> OnFinishListening;
    /// With the NPC listened to and the share of the listening done.
    static inline engine::Event<NPC&, float> OnUpdateListening;

    /// `pose` carries the models and leans in while listening; `sound` is the listening loop; `effects` holds each
    /// model's glow of listening, in the models' order.
    static StethoscopeHandler& Build(engine::Object& object, engine::Camera& handsCamera,
                                     std::vector<engine::Handle<engine::Object>> models, engine::Object& pose,
                                     engine::AudioSource& sound,
                                     std::vector<engine::Handle<engine::ParticleSystem>> effects);

    const StethoscopeSettingSO& Config() const;
    float ListeningTime() const { return _listeningTime; }
    bool IsReadyToListen() const { return _isReadyToListen; }
    bool IsListeningActive() const { return _isListeningActive; }

private:
    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(SaveData& data) override;
    void Activate() override;
    void Deactivate() override;
    void OnStartMiniGame(MiniGames game) override;
    void OnExitMiniGame(MiniGames game) override;
    void OnStartAction(InteractionTypes type) override;
    void OnReleaseAction(InteractionTypes type) override;
    void OnOpenTool(ToolTypes type) override;
    void OnEnable() override;
    void Update() override;

    void OnLookAtLungs();
    void OnLostLungs();
    void ClearListenRoutine();
    /// The active model's glow, which shows while the listening runs.
    engine::ParticleSystem& ActiveEffect() const;
    engine::Routine CheckLungsRoutine();

    const StethoscopeSymptomSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Object> _pose;
    engine::Vec3 _restPosition{0};
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<engine::Handle<engine::ParticleSystem>> _stethoscopeFx;
    engine::RoutineHandle _listenRoutine;
    engine::Handle<NPC> _npc;
    float _listeningTime = 1;
    float _hapticCooldown = 0;
    /// How far the chest piece has leaned in, 0..1.
    float _poseWeight = 0;
    int _choosenModelLevel = 0;
    bool _isPlayerActive = true;
    bool _isReadyToListen = false;
    bool _isListeningActive = false;
    bool _isPoseActive = false;
    bool _audioSourceWasActive = false;
};

} // namespace sequora

#pragma once

#include "foundation/singleton_behaviour.h"
#include "foundation/sound/clip_rotation.h"

namespace engine {
class AudioSource;
}

namespace sequora {

class SymptomObject;
enum class ProfitTypes;
enum class ZoneTypes;

/// The player's own sounds: clicks, purchases, footsteps, the inspector's lines and the cues of an inspection. Most
/// answer other features' events. Nothing starts while the Sound switch is off.
class SoundSystem final : public SingletonBehaviourDontDestroy<SoundSystem> {
public:
    static SoundSystem& Build(engine::Object& object);

    /// The Sound switch.
    bool IsActive() const;
    void TryToClick() { PlaySound(_click); }
    void TryToBuy();
    /// Flat, whatever makes it. An empty clip plays nothing.
    void PlaySound(const engine::AudioClip& clip, float volume = 1);

    const engine::AudioClips& NPCFootsteps() const { return _npcFootsteps; }

private:
    void OnEnable() override;
    void ListenToPlayer();
    void ListenToInspection();
    void ListenToInterface();

    void PlayNext(ClipRotation& rotation, float volume);
    void SetLoop(engine::AudioSource& loop, bool isOn);

    void OnFootStep();
    void OnJump(float recovery);
    void OnDecisionButtonClick(ZoneTypes zone);
    void OnNextButton();
    void OnSuccessDetection(SymptomObject& symptom);
    void OnEarn(ProfitTypes type);
    void OnEnterPause();
    void OnExitPause();

    engine::Handle<engine::AudioSource> _playerAudioSource;
    engine::Handle<engine::AudioSource> _symptomFillerSource;
    engine::Handle<engine::AudioSource> _uvLampSource;

    ClipRotation _speechNext;
    ClipRotation _speechSequora;
    ClipRotation _speechCamp;
    ClipRotation _speechElimination;
    ClipRotation _speechComeHere;
    ClipRotation _speechConfiscate;
    ClipRotation _takeOffClothes;
    ClipRotation _footsteps;
    engine::AudioClips _npcFootsteps;

    engine::AudioClip _heal;
    engine::AudioClip _buySound;
    engine::AudioClip _finishTutorial;
    engine::AudioClip _iap;
    engine::AudioClip _findSuspiciousSymptom;
    engine::AudioClip _findDangerSymptom;
    engine::AudioClip _pressNextButton;
    engine::AudioClip _enterInspection;
    engine::AudioClip _sleep;
    engine::AudioClip _wake;
    engine::AudioClip _click;

    float _sceneLoadTime = 0;
    bool _isJumpActive = false;
    /// The lamp was humming when the pause menu opened.
    bool _isUVActive = false;
};

} // namespace sequora

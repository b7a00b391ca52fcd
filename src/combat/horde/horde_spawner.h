#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleSystem;
}

namespace sequora {

struct HordeSpawnerSettingsSO;
class HordeZombie;

/// Fills the arena with the horde: zombies one by one while fewer than a cap are alive, then a final wave at once.
/// It hears each death, sinks the body, and says how much of the horde is left.
class HordeSpawner final : public engine::Behaviour {
public:
    /// With the horde's name.
    static inline engine::Event<std::string_view> OnInitializeHorde;
    /// With the share still to be killed, and 0: a horde has no armour.
    static inline engine::Event<float, float> OnUpdateHordeHealth;
    static inline engine::Event<> OnDefeatHorde;

    struct Sounds {
        engine::AudioClip Initial = "zombies/horde_far";
        engine::AudioClip Start = "zombies/horde_charge";
        engine::AudioClips HitZombie = engine::AudioClip::Variants("zombies/death");
    };

    static HordeSpawner& Build(engine::Object& object, std::vector<engine::Handle<engine::Object>> spawnPoints,
                               const Sounds& sounds);

    /// When the fight is launched: the horde's level, its name, and the strongest weapon's boss coefficient.
    void Setup(int bossFightNumber, std::string_view hordeName, float weaponCoefficient);
    /// When the player walks into the arena.
    void StartFight();
    void StartSpawn();
    void StopSpawn();

    const std::vector<engine::Handle<HordeZombie>>& ActiveZombies() const { return _activeZombies; }
    int TotalSpawnSize() const { return _totalSpawnSize; }
    int DefaultSpawnSize() const { return _defaultSpawnSize; }
    int FinalWaveSpawnSize() const { return _finalWaveSpawnSize; }
    int DefeatedZombies() const { return _defeatedZombieCounter; }
    bool IsSpawning() const { return _isSpawning; }
    bool IsFinalWaveSpawned() const { return _isFinalWaveSpawned; }
    /// A point other than the last one, when there is any other.
    engine::Object* GetRandomSpawnPoint();
    /// What a death sounds like at so many squared metres from the player: fainter with distance, never below 0.
    static float DeathVolume(float squaredDistance);

private:
    void OnEnable() override;
    engine::Routine SpawnRoutine();
    engine::Routine AgentUpdateRoutine();
    void ShowNearest(std::vector<std::pair<float, engine::Handle<HordeZombie>>>& byDistance) const;
    void SpawnFinalWave();
    HordeZombie& SpawnZombie(engine::Vec3 position);
    const engine::Template<HordeZombie>& GetTemplate();
    void OnZombieDeath(HordeZombie& zombie);
    void PlayDeathFx(engine::Vec3 position);
    void Finish();
    void OnEnterPause();
    void OnExitPause();
    void PlaySound(const engine::AudioClip& clip, float volume) const;

    const HordeSpawnerSettingsSO* _settings = nullptr;
    std::vector<engine::Handle<engine::Object>> _spawnPoints;
    Sounds _sounds;
    std::vector<engine::Template<HordeZombie>> _zombieTemplates;
    engine::Template<engine::ParticleSystem> _deathFx[2];

    engine::RoutineHandle _agentUpdateRoutine;
    engine::RoutineHandle _spawnRoutine;
    engine::Handle<engine::Object> _playerTransform;
    std::vector<engine::Handle<HordeZombie>> _activeZombies;
    float _weaponCoefficient = 0;
    int _totalSpawnSize = 0;
    int _defaultSpawnSize = 0;
    int _finalWaveSpawnSize = 0;
    int _spawnCounter = 0;
    int _bossFightNumber = 0;
    int _defeatedZombieCounter = 0;
    int _lastSpawnPointNumber = 0;
    int _hitAudioClipNumber = 0;
    int _zombieTemplateCounter = 0;
    bool _isFinalWaveSpawned = false;
    bool _isSpawning = false;
    bool _isBloodMode = false;
    bool _isPauseActive = false;
};

} // namespace sequora

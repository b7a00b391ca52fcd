/*
 * Runs one horde fight: it spawns the main waves one zombie at a time, then a final wave all at
 * once, and counts deaths until the total is reached. Setup must come before StartFight, because
 * it works out the sizes and clears the counters. StartFight then starts two routines, one that
 * spawns and one that tunes the zombies by their distance to the player. Both share
 * _activeZombies, which each counted death shortens, making room under the cap for the next
 * zombie. Start, progress and defeat are announced through events.
 */
#include "combat/horde/horde_spawner.h"

#include "combat/horde/horde_settings.h"
#include "combat/horde/horde_zombie.h"
#include "combat/weapons_save_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/pool.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "player/player_manager.h"
#include "ui/pause/pause_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

/// Seconds from the start to the horde's roar.
constexpr float StartSoundDelay = 3;
constexpr float SoundVolume = 0.5f;
/// How many of the horde, nearest the player, are drawn in full.
constexpr int NearZombies = 10;

} // namespace

void HordeSpawner::OnEnable() {
    Listen(HordeZombie::OnDeath, &HordeSpawner::OnZombieDeath);
    Listen(PauseUI::OnEnterPauseUI, &HordeSpawner::OnEnterPause);
    Listen(PauseUI::OnExitPauseUI, &HordeSpawner::OnExitPause);
}

void HordeSpawner::PlaySound(const AudioClip& clip, float volume) const {
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(clip, volume);
}

void HordeSpawner::Setup(int bossFightNumber, std::string_view hordeName, float weaponCoefficient) {
    _bossFightNumber = bossFightNumber;
    // Brought to a share of the maximum, since GetSpawnInterval works with a coefficient from 0 to
    // 1.
    _weaponCoefficient = weaponCoefficient / GlobalConstants::MaxWeaponCoefficient;
    const SaveData& data = SaveSystem::Data();
    _isBloodMode = data.IsBloodMode;
    _defeatedZombieCounter = 0;
    _spawnCounter = 0;
    _isFinalWaveSpawned = false;

    const float amount = data.Weapons.HordeCoefficient();
    _defaultSpawnSize = static_cast<int>(amount * static_cast<float>(_settings->GetSpawnSize(bossFightNumber)));
    _finalWaveSpawnSize = static_cast<int>(amount * static_cast<float>(_settings->GetFinalSize(bossFightNumber)));
    // The fight ends when the deaths reach this number, so it has to be the sum of the two rounded
    // sizes that are really spawned. With an amount of 0.75 and sizes of 50 and 10, that is 37 + 7
    // = 44, not 45.
    _totalSpawnSize = _defaultSpawnSize + _finalWaveSpawnSize;
    log::Info("Босс файт #{0}", bossFightNumber);
    log::Info("Коэффициент частоты {0}", _weaponCoefficient);
    log::Info("Коэффициент количества {0}", amount);
    log::Info("Размер орды {0}", _defaultSpawnSize);
    log::Info("Размер финальной волны {0}", _finalWaveSpawnSize);
    log::Info("Суммарный размер {0}", _totalSpawnSize);

    PlaySound(_sounds.Initial, SoundVolume);
    OnInitializeHorde.Raise(hordeName);
}

void HordeSpawner::StartFight() {
    // The handle stays as it was if there is no player, so those who use it test it first.
    if (const auto player = PlayerManager::Instance()) _playerTransform = player->Owner();
    Invoke("StartSound", StartSoundDelay, [this] { PlaySound(_sounds.Start, SoundVolume); });
    StartSpawn();
}

void HordeSpawner::StartSpawn() {
    if (std::exchange(_isSpawning, true)) return;
    _spawnRoutine = StartRoutine(SpawnRoutine());
    // The tuning routine goes on after spawning stops, so one from an earlier start may still be
    // running; it is stopped so that two never run side by side.
    _agentUpdateRoutine.Stop();
    _agentUpdateRoutine = StartRoutine(AgentUpdateRoutine());
}

// The agents go on being tuned, and the nearest shown, after spawning ends: the final wave is the largest and is
// fought after it.
void HordeSpawner::StopSpawn() {
    // SpawnRoutine reaches this from inside itself, through SpawnFinalWave or when no point is
    // found, so nothing in it may count on running after that. Clearing the flag also lets
    // AgentUpdateRoutine end once no zombie is left.
    if (!std::exchange(_isSpawning, false)) return;
    _spawnRoutine.Stop();
}

Routine HordeSpawner::SpawnRoutine() {
    while (_spawnCounter < _defaultSpawnSize) {
        // While the pause menu is open, time stands still, so one zombie past the cap at most.
        if (static_cast<int>(_activeZombies.size()) >= _settings->MaxSimultaneousZombies && !_isPauseActive)
            co_await Until([this] {
                return static_cast<int>(_activeZombies.size()) < _settings->MaxSimultaneousZombies || _isPauseActive;
            });
        // The counter is read before it is raised, so the curve is evaluated from 0 up to just
        // below 1: with 50 zombies the last one gets 49 / 50 = 0.98.
        const float progress = static_cast<float>(_spawnCounter) / static_cast<float>(_defaultSpawnSize);
        const float interval =
            _settings->SpawnIntervalCurve.Evaluate(progress) * _settings->GetSpawnInterval(_weaponCoefficient);
        Object* point = GetRandomSpawnPoint();
        if (!point) {
            StopSpawn();
            co_return;
        }
        _activeZombies.emplace_back(SpawnZombie(point->Position()));
        ++_spawnCounter;
        co_await Seconds(interval);
    }
    // The loop waits an interval after its last zombie too, so the final wave comes that much
    // later.
    SpawnFinalWave();
}

Object* HordeSpawner::GetRandomSpawnPoint() {
    const int count = static_cast<int>(_spawnPoints.size());
    if (count == 0) {
        log::Error("The horde has no spawn point");
        return nullptr;
    }
    // With a single point there is no other to take.
    if (count == 1) return &*_spawnPoints[0];
    // Draws again until the point differs from the last one, so that two zombies in a row do not
    // come from the same place. With a single point this loop could not end, hence the return
    // above.
    int number = _lastSpawnPointNumber;
    while (number == _lastSpawnPointNumber) number = Random().Range(0, count);
    _lastSpawnPointNumber = number;
    return &*_spawnPoints[number];
}

void HordeSpawner::SpawnFinalWave() {
    // Lets the wave come once for each Setup, which clears the flag. The cap on simultaneous
    // zombies is not tested here: the whole wave joins those still alive.
    if (std::exchange(_isFinalWaveSpawned, true)) return;
    if (!_spawnPoints.empty())
        for (int index = 0; index < _finalWaveSpawnSize; ++index)
            _activeZombies.emplace_back(SpawnZombie(Random().Pick(_spawnPoints)->Position()));
    else
        log::Error("The horde has no spawn point");
    StopSpawn();
}

const Template<HordeZombie>& HordeSpawner::GetTemplate() {
    // Steps on before reading, and the remainder brings the last template back to the first: with
    // four, 3 is followed by 0. The list must not be empty, or this would divide by zero.
    _zombieTemplateCounter = (_zombieTemplateCounter + 1) % static_cast<int>(_zombieTemplates.size());
    return _zombieTemplates[_zombieTemplateCounter];
}

HordeZombie& HordeSpawner::SpawnZombie(Vec3 position) {
    HordeZombie& zombie = Pool::Spawn(GetTemplate(), {.Position = position, .Rotation = Quat(1, 0, 0, 0)});
    // Pooled zombies are used again after death, so position and health are handed over at every
    // spawn.
    zombie.Spawn(position, _settings->GetHealth(_bossFightNumber));
    return zombie;
}

Routine HordeSpawner::AgentUpdateRoutine() {
    // Both conditions are needed: the list can be empty between two spawns, and zombies can
    // outlive the spawning.
    while (_isSpawning || !_activeZombies.empty()) {
        if (_playerTransform) {
            const Vec3 player = _playerTransform->Position();
            std::vector<std::pair<float, Handle<HordeZombie>>> byDistance;
            for (auto zombie = _activeZombies.rbegin(); zombie != _activeZombies.rend(); ++zombie) {
                if (!*zombie) continue;
                // Height is left out, and the distance stays squared, as the Distance rows of the
                // zombie settings expect. The order of nearness is the same without the root.
                const float distance = SqrLength(Flat((*zombie)->Owner().Position() - player));
                (*zombie)->Agent().UpdateAgent(distance);
                byDistance.emplace_back(distance, *zombie);
            }
            ShowNearest(byDistance);
        }
        co_await Seconds(_settings->UpdateNavAgentInterval);
    }
}

void HordeSpawner::ShowNearest(std::vector<std::pair<float, Handle<HordeZombie>>>& byDistance) const {
    // The bound keeps the middle iterator inside the list when fewer than ten are alive; then all
    // of them count as near. A partial sort is enough, since the order of the rest does not
    // matter.
    const auto nearest = byDistance.begin() + std::min<std::ptrdiff_t>(NearZombies, std::ssize(byDistance));
    std::ranges::partial_sort(byDistance.begin(), nearest, byDistance.end(), {},
                              &std::pair<float, Handle<HordeZombie>>::first);
    // The farther ones are told as well, so that a zombie which has dropped out of the nearest
    // loses its mark.
    for (auto zombie = byDistance.begin(); zombie != byDistance.end(); ++zombie)
        zombie->second->SetIsNear(zombie < nearest);
}

// Half volume beside the player, falling with the square of the distance: at 10 m it is 0.5 - 100
// / 400 = 0.25, and from about 14.1 m it is silent.
float HordeSpawner::DeathVolume(float squaredDistance) { return std::max(0.0f, 0.5f - squaredDistance / 400); }

void HordeSpawner::PlayDeathFx(Vec3 position) {
    ParticleSystem& fx = Pool::Spawn(_deathFx[_isBloodMode ? 1 : 0], {.Position = position});
    fx.Play();
    Pool::Release(fx.Owner(), _settings->DespawnFxDelay);
}

void HordeSpawner::OnZombieDeath(HordeZombie& zombie) {
    const auto listed = std::ranges::find_if(_activeZombies, [&](const auto& live) { return live == &zombie; });
    // A zombie that is not listed, such as one already counted, is ignored, so no death advances
    // the counter twice.
    if (listed == _activeZombies.end()) return;
    PlayDeathFx(zombie.PointToSpawnFX().Position());
    if (!_sounds.HitZombie.empty()) {
        const float distance =
            _playerTransform ? SqrDistance(_playerTransform->Position(), zombie.Owner().Position()) : 0;
        // The remainder plays the clips in turn and starts over after the last.
        PlaySound(_sounds.HitZombie[_hitAudioClipNumber % _sounds.HitZombie.size()], DeathVolume(distance));
        ++_hitAudioClipNumber;
    }
    // Taken out at once, while the body still lies there, because SpawnRoutine measures the cap by
    // this list.
    _activeZombies.erase(listed);

    // A handle rather than a reference, because the delayed call runs seconds later, when the body
    // may be destroyed or back in the pool.
    const Handle<Object> body = zombie.Owner();
    const float delay = _settings->HideBodyDelay;
    const float duration = _settings->HideBodyDuration;
    const float depth = _settings->HideBodyOffsetY;
    tween::DelayedCall(*this, delay, [body, duration, depth] {
        if (!body || Pool::IsReleased(*body)) return;
        tween::LocalMoveAxis(*body, 1, body->LocalPosition().y - depth, duration);
    });
    // Released a tenth of a second after the sinking ends, so that the movement is not cut short:
    // with the defaults, after 3 + 1.5 + 0.1 = 4.6 seconds.
    Pool::Release(*body, delay + duration + 0.1f);

    ++_defeatedZombieCounter;
    // The health shown is the share of the horde still to be killed: 15 dead of 60 gives 0.75. The
    // lower bound of 1 avoids a division by zero, and the second argument is the armour, which a
    // horde does not have.
    OnUpdateHordeHealth.Raise(
        1 - static_cast<float>(_defeatedZombieCounter) / static_cast<float>(std::max(1, _totalSpawnSize)), 0);
    log::Info("Всего убито {0}, цель {1}, осталось {2}. Зарегистрировано {3} действующих зомби", _defeatedZombieCounter,
              _totalSpawnSize, _totalSpawnSize - _defeatedZombieCounter, _activeZombies.size());
    if (_defeatedZombieCounter >= _totalSpawnSize) Finish();
}

void HordeSpawner::Finish() {
    OnDefeatHorde.Raise();
    _activeZombies.clear();
}

void HordeSpawner::OnEnterPause() {
    // SpawnRoutine reads this flag as well: setting it ends a wait at the cap.
    _isPauseActive = true;
    for (const Handle<HordeZombie>& zombie : _activeZombies)
        if (zombie) zombie->Pause();
}

void HordeSpawner::OnExitPause() {
    _isPauseActive = false;
    for (const Handle<HordeZombie>& zombie : _activeZombies)
        if (zombie) zombie->Unpause();
}

} // namespace sequora

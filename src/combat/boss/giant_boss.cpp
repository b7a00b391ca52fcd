/*
 * Runs the giant's fight as a loop of Idle, Prepare and Attack. StartFight starts two routines:
 * one turns the giant to the player, the other counts down the rest and the warning and then
 * starts an attack clip. From there the clip's events take over: OnAttack settles the damage, and
 * OnFinishAttack returns the giant to Idle with the next attack number. The zones report the
 * player through static events that feed one flag, _isPlayerInZone. Kill stops both routines and
 * closes the zones.
 */
#include "combat/boss/giant_boss.h"

#include "combat/boss/boss_settings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/global_constants.h"
#include "foundation/sound/vibrate_system.h"
#include "player/movement/mobile_controller.h"
#include "player/player_manager.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float SpawnVolume = 0.33f;

} // namespace

// The zone of one attack

GiantBossAttackZone::GiantBossAttackZone(Collider& collider, Object& mark, ParticleSystem& prepareFx,
                                         ParticleSystem& attackFx)
    : _collider(collider), _mark(mark), _prepareFx(prepareFx), _attackFx(attackFx) {}

void GiantBossAttackZone::Start() {
    _collider->SetEnabled(false);
    _mark->SetActive(false);
    _prepareFx->Stop(true);
    _attackFx->Stop(true);
}

void GiantBossAttackZone::OnPrepare() {
    _collider->SetEnabled(true);
    _mark->SetActive(true);
    _prepareFx->Play();
    // OnFinishAttack leaves this effect running, so the blow can play out; whatever is left of it
    // is stopped here before the next warning.
    _attackFx->Stop(true);
}

void GiantBossAttackZone::OnStartAttack() {
    _collider->SetEnabled(true);
    _mark->SetActive(true);
    _prepareFx->Stop();
    _attackFx->Play();
}

void GiantBossAttackZone::OnFinishAttack() {
    _collider->SetEnabled(false);
    _mark->SetActive(false);
    _prepareFx->Stop();
}

bool GiantBossAttackZone::IsMarked() const { return _mark->IsActiveSelf(); }

void GiantBossAttackZone::OnTriggerEnter(Collider& other) {
    if (PlayerManager::IsPlayer(other)) OnPlayerEnterAttackZone.Raise();
}

void GiantBossAttackZone::OnTriggerStay(Collider& other) {
    // Raises the enter event again for as long as the player stays, so a flag that was cleared
    // with the player still inside is set anew.
    if (PlayerManager::IsPlayer(other)) OnPlayerEnterAttackZone.Raise();
}

void GiantBossAttackZone::OnTriggerExit(Collider& other) {
    if (PlayerManager::IsPlayer(other)) OnPlayerExitAttackZone.Raise();
}

// The voice

GiantBossAudio::GiantBossAudio(AudioSource& source, Clips clips) : _clips(std::move(clips)) { _source = source; }

const AudioClip& GiantBossAudio::Next(const AudioClips& clips, int& number) {
    // Wraps before the read, so three clips play as 0, 1, 2, 0. The list must not be empty, which
    // the callers test first.
    if (number >= static_cast<int>(clips.size())) number = 0;
    return clips[number++];
}

void GiantBossAudio::Initialize() {
    Invoke("Spawn", GlobalConstants::AnimationDuration05, [this] { Play(_clips.Spawn, SpawnVolume); });
}

void GiantBossAudio::OnHit() {
    if (!_clips.HitFlesh.empty()) Play(Next(_clips.HitFlesh, _fleshSoundNumber));
    if (_clips.HitArgh.empty()) return;
    const AudioClip& argh = Next(_clips.HitArgh, _hitSoundNumber);
    // The clip is captured by value, as the delayed call runs after OnHit has returned.
    Invoke("Argh", GlobalConstants::AnimationDuration02, [this, argh] { Play(argh); });
}

void GiantBossAudio::OnPrepareSignal(int) {
    if (!_clips.Prepare.empty()) Play(Next(_clips.Prepare, _growlSoundNumber));
}

void GiantBossAudio::OnAttackSignal(int number) {
    if (number >= 0 && number < static_cast<int>(_clips.Attack.size())) Play(_clips.Attack[number]);
}

void GiantBossAudio::OnDeath() { Play(_clips.Death); }

// The giant

void GiantBoss::OnEnable() {
    // One flag serves all zones: once started, a zone has its collider on just from OnPrepare to
    // OnFinishAttack, and the cycle runs one attack at a time.
    Listen(GiantBossAttackZone::OnPlayerEnterAttackZone, [this] { _isPlayerInZone = true; });
    Listen(GiantBossAttackZone::OnPlayerExitAttackZone, [this] { _isPlayerInZone = false; });
    Listen(_animator->OnClipEvent, [this](std::string_view name) {
        if (name == "OnGrowl") GrowlSignal();
        if (name == "OnAttack") AttackSignal();
        if (name == "OnFinishAttack") FinishAttackSignal();
    });
}

void GiantBoss::Initialize(int bossNumber, std::string_view name, float coefficient, float lastHealth,
                           float lastArmor) {
    Boss::Initialize(bossNumber, name, coefficient, lastHealth, lastArmor);
    _audio->Initialize();
}

void GiantBoss::StartFight() {
    Boss::StartFight();
    _behaviour = GiantBossBehaviourStates::Idle;
    if (const auto player = PlayerManager::Instance()) _target = player->Owner();
    const int first = static_cast<int>(_settings->AttackAnimationsKeys.x);
    const int last = static_cast<int>(_settings->AttackAnimationsKeys.y);
    // Chance picks just the opening attack; FinishAttackSignal then steps through the numbers in
    // order, so with 1 to 4 a start at 3 goes on to 4, 1 and 2.
    _attackAnimationNumber = Random().Range(first, last + 1);
    _watchPlayerRoutine = StartRoutine(WatchForPlayer());
    _attackRoutine = StartRoutine(AttackRoutine());
}

void GiantBoss::TryToAffectHit(Collider& collider, Vec3 direction, float damage) {
    Boss::TryToAffectHit(collider, direction, damage);
    _audio->OnHit();
}

void GiantBoss::Kill(bool withRagdoll) {
    // The base makes the same test but returns only from itself; without this one, a second call
    // would repeat the death sound.
    if (IsDead()) return;
    Boss::Kill(withRagdoll);
    _watchPlayerRoutine.Stop();
    _attackRoutine.Stop();
    _bulk->SetEnabled(false);
    for (const Handle<GiantBossAttackZone>& zone : _attackZones) {
        zone->OnFinishAttack();
        zone->Owner().SetActive(false);
    }
    _audio->OnDeath();
}

Routine GiantBoss::AttackRoutine() {
    _idleTimer = _settings->GetRandomIdleDuration(_bossNumber);
    _prepareTimer = _settings->GetPrepareDuration(_bossNumber);
    while (true) {
        switch (_behaviour) {
        case GiantBossBehaviourStates::Idle:
            if (_idleTimer > 0)
                _idleTimer -= Time::Delta();
            else
                PrepareForAttack();
            break;
        case GiantBossBehaviourStates::Prepare:
            if (_prepareTimer > 0) {
                _prepareTimer -= Time::Delta();
            } else {
                // Refilled here for the next attack, since PrepareForAttack does not set it.
                _prepareTimer = _settings->GetPrepareDuration(_bossNumber);
                StartAttack();
            }
            break;
        case GiantBossBehaviourStates::Attack:
        case GiantBossBehaviourStates::Death: break;
        }
        // Each break leaves the switch, not the loop, so every state waits here for a frame;
        // without the wait the loop would never give control back.
        co_await NextFrame();
    }
}

void GiantBoss::PrepareForAttack() {
    _behaviour = GiantBossBehaviourStates::Prepare;
    Zone(_attackAnimationNumber).OnPrepare();
}

void GiantBoss::StartAttack() {
    _behaviour = GiantBossBehaviourStates::Attack;
    Zone(_attackAnimationNumber).OnStartAttack();
    SetAnimationState(_attackAnimationNumber);
}

void GiantBoss::GrowlSignal() { _audio->OnPrepareSignal(_attackAnimationNumber - 1); }

void GiantBoss::AttackSignal() {
    const int number = _attackAnimationNumber;
    // The flag is read at the blow and not when the ground was marked, so a player who got out in
    // time takes no damage.
    if (_isPlayerInZone)
        SendPlayerDamage(_settings->GetDamage(_bossNumber));
    else if (const auto vibrate = VibrateSystem::Instance())
        vibrate->TryToTaptic(TapticTypes::Light);
    _audio->OnAttackSignal(number - 1);
    if (_settings->Attacks[number - 1].Shakes)
        if (const auto player = PlayerManager::Instance()) player->Controller().Shake();
    // Cleared by hand, so that a player caught by this attack is not still counted as inside when
    // the next one lands.
    _isPlayerInZone = false;
    Zone(number).OnFinishAttack();
}

void GiantBoss::FinishAttackSignal() {
    _behaviour = GiantBossBehaviourStates::Idle;
    _idleTimer = _settings->GetRandomIdleDuration(_bossNumber);
    if (++_attackAnimationNumber > static_cast<int>(_settings->AttackAnimationsKeys.y))
        _attackAnimationNumber = static_cast<int>(_settings->AttackAnimationsKeys.x);
}

Routine GiantBoss::WatchForPlayer() {
    while (true) {
        // Turning stops during an attack, so the giant strikes the way it faced when the clip
        // began.
        if (_behaviour != GiantBossBehaviourStates::Attack) SmoothRotateToPlayer();
        co_await NextFrame();
    }
}

void GiantBoss::SmoothRotateToPlayer() {
    if (!_target) return;
    const Vec3 toPlayer = Flat(_target->Position() - Owner().Position());
    if (SqrLength(toPlayer) < 1e-6f) return;
    _targetAngleY = ToEuler(LookRotation(toPlayer)).y;
    const float step = _settings->LookForPlayerSpeed * Time::Delta();
    // The shorter way round, with its sign: from 350 to 10 degrees it is 20, not -340.
    const float gap = DeltaAngle(_currentAngleY, _targetAngleY);
    // At 45 degrees and 60 frames a second, a step is 0.75 degrees; a smaller gap is closed
    // exactly, as a full step would overshoot and leave the giant swinging to and fro.
    _currentAngleY = std::abs(gap) <= step ? _targetAngleY : _currentAngleY + (gap > 0 ? step : -step);
    Owner().SetEuler({0, _currentAngleY, 0});
}

} // namespace sequora

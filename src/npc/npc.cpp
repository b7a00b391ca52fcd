/*
 * Runs the life of one NPC by passing each event on to its parts. Build makes the parts once;
 * Create gives them a body and a fresh record, and Load may then put a saved record in its place.
 * An arrival at a check zone starts the inspection, the player's decision ends it and starts a
 * delayed roll for an attack, and Kill closes the life. Most steps change the health first and
 * then let the lungs, the info and the voice follow, because they read the record that the health
 * part works on.
 */
#include "npc/npc.h"

#include "combat/fight/boss_fight_handler.h"
#include "combat/weapons/projectile.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/tween.h"
#include "engine/storage/settings.h"
#include "foundation/day_manager.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_controller.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/timed_sound_player.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/npc_baggage.h"
#include "npc/baggage/npc_bribe.h"
#include "npc/health/breathe_settings.h"
#include "npc/health/npc_health.h"
#include "npc/health/npc_lungs.h"
#include "npc/identity/npc_info.h"
#include "npc/identity/npc_thought.h"
#include "npc/inspection/npc_inspection.h"
#include "npc/motion/npc_agent.h"
#include "npc/motion/npc_animation_event_handler.h"
#include "npc/motion/npc_animator.h"
#include "npc/npc_attack_settings.h"
#include "npc/queue/bribe_data.h"
#include "npc/queue/clothes_data.h"
#include "player/carrying/ragdoll_grabber.h"

namespace sequora {
namespace {

/// The walker's capsule stops at the shoulders, so that a look at the face finds the face.
constexpr float WalkerRadius = 0.3f;
constexpr float WalkerHeight = 1.45f;
constexpr float GreetingVolume = 0.15f;
/// The share of the vaccine's reaction after which the cure takes hold.
constexpr float VaccineTakesHold = 0.4f;
constexpr float MouthHeight = 1.6f;
/// A moan carries across the yard, and no farther.
constexpr engine::AudioRange VoiceRange{1, 18};
/// Whole seconds between two moans.
constexpr Sound::TimedSoundPlayer::Interval MoanEvery{6, 15};
/// Each voice a little higher or lower than the next, since they all moan the same moan.
constexpr float VoicePitchSpread = 0.12f;

} // namespace

// The order follows the arguments: the NavAgent comes before NPCAgent, the NPC before the parts
// that take a reference to it, and the voice before the moans played through it. The body and the
// lungs are left to Create, so both handles are empty until then.
NPC& NPC::Build(engine::Object& object) {
    engine::NavAgent& navigation =
        object.Add<engine::NavAgent>(engine::NavAgentSettings{.Radius = 0.3f, .Speed = 1.2f});
    NPC& npc = object.Add<NPC>();
    npc._attackSettings = &NPCAttackSettingsSO::Load();
    npc._agent = NPCAgent::Build(object, navigation);
    npc._animator = NPCAnimator::Build(object, npc);
    npc._health = NPCHealth::Build(object);
    npc._info = NPCInfo::Build(object);
    npc._thought = NPCThought::Build(object);
    npc._inspection = NPCInspection::Build(object, npc);
    npc._baggage = NPCBaggage::Build(object, BaggageSearchSettings::Load());
    npc._bribe = NPCBribe::Build(object, npc, NPCBribeSettings::Load());
    engine::Object& mouth = object.AddChild("Voice", {0, MouthHeight, 0});
    npc._voice = SoundController::Build(mouth, &engine::LoadSettings<Sound::SoundEventRegistry>("sound/zombie_voice"),
                                        VoiceRange);
    // A pitch between 0.88 and 1.12. It is drawn here and not in ResetLife, so a later life on the
    // same object keeps it.
    mouth.Get<engine::AudioSource>()->SetPitch(1 + Sound::DrawForVoice(-VoicePitchSpread, VoicePitchSpread));
    npc._moans = Sound::TimedSoundPlayer::Build(mouth, *npc._voice, MoanEvery, Sound::SoundEventType::Idle);
    engine::Object& walker = object.AddChild("Walker");
    walker.SetLayer(Layers::Character);
    // Centred at half its height, 0.725, so that the capsule stands on the object's origin instead
    // of being sunk halfway below it.
    npc._walkerCollider =
        walker.Add<engine::CapsuleCollider>(WalkerRadius, WalkerHeight, engine::Vec3{0, WalkerHeight / 2, 0});
    return npc;
}

// Reads _agent, so it must not run before Build has filled that handle.
void NPC::OnEnable() {
    Listen(DayManager::OnNewDay, &NPC::OnNewDay);
    Listen(_agent->OnReachDestination, &NPC::OnReachDestination);
    Listen(_agent->OnReadyToAttack, [this] { _animator->OnReadyToAttack(); });
    Listen(_agent->OnBreakAttackDistance, [this] { _animator->MoveToAttackPlayer(); });
    Listen(BossFightHandler::OnLaunchBossFightMode, &NPC::OnLaunchBossFightMode);
    // This static event and the two after it are raised for whichever NPC is concerned, so each
    // handler first compares the sender with itself. Without that, one grab, phrase or blow would
    // set off every listening NPC.
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, [this](NPC& npc) {
        if (&npc != this) return;
        for (const engine::Handle<Projectile>& projectile : _projectiles)
            if (projectile) projectile->StickToBone();
    });
    Listen(NPCThought::OnSpeak, [this](NPCThought& thought, const std::string&) {
        if (&thought == _thought.Get()) _animator->Talk();
    });
    Listen(NPCAnimationEventHandler::OnAttackAnimationSignal, [this](NPC& npc) {
        if (&npc == this) _voice->PlayEvent(Sound::SoundEventType::Attack);
    });
}

// Works the sound out from the present state instead of switching it, so calling it again does no
// harm. Call it after a change to the health or to _isInAttackState, not before, since it reads
// both.
void NPC::UpdateVoice() {
    if (!_isDead && (_isInAttackState || IsZombie()))
        _moans->Resume();
    else
        _moans->Pause();
}

void NPC::OnNewDay() {
    if (_isDead) OnTryToRemoveNPCOnNewDay.Raise(*this);
}

// Only corpses are cleared away; the living stay. Remove comes before the release, so that the
// object goes back to the pool with no body and no arrows.
void NPC::OnLaunchBossFightMode() {
    if (!_isDead) return;
    Remove();
    engine::Pool::Release(Owner());
}

// Shared by Create and Load. It stops the timers and tweens that the last life may have left
// running; otherwise an old attack roll or cure could strike the new NPC, or an old slide could
// drag it to another point. It also undoes what Kill switched off on the walker. The body and the
// record are left alone.
void NPC::ResetLife() {
    _isDead = false;
    _isInAttackState = false;
    _isInDestroyProccess = false;
    _healthPoints = GlobalConstants::FullHP;
    _armorPoints = 0;
    _attackRoll.Stop();
    _vaccine.Stop();
    engine::tween::Kill(Owner());
    _walkerCollider->SetEnabled(true);
    _inspection->Create();
    _moans->Pause();
}

void NPC::Create(const NPCMeshSettingsSO& body) {
    ResetLife();
    // Must come before the new body is built, as it finds the old one through _meshHandler, which
    // is overwritten below.
    Remove();
    // A new record rather than a cleared one: GetSaveData hands out the old pointer, and whoever
    // still holds it would see it wiped.
    _saveData = std::make_shared<NPCSaveData>();
    _saveData->CampState.Condition = NPCCampConditionTypes::Healthy;
    _meshSettings = &body;
    _meshHandler = NPCMeshHandler::Build(Owner().AddChild("Body"), body);
    _meshHandler->Create(*this);
    _agent->Create();
    _health->Create(*_meshHandler);
    // Measured from the object's own origin, so the height of the ground drops out: a head at 11.6
    // on an object at 10 gives 1.6.
    const float headHeight = _meshHandler->Head().Position().y - Owner().Position().y;
    _info->Create(body, headHeight);
    _animator->Create(*_meshHandler);
    _thought->Create(headHeight);
    _saveData->View = _meshHandler->GetSaveData();
    _saveData->Info = _info->Data();
    // The health just made is copied into the record, and the pointer to that copy then goes back
    // to _health. Later steps change _health and read _saveData->Health, so the two must mean the
    // same object.
    _saveData->Health = std::make_shared<HealthStatusData>(_health->Data());
    _health->SetHealth(_saveData->Health);
    _lungs = NPCLungs::Build(_meshHandler->Bone("Lungs Point").AddChild("Lungs"), *this, BreatheSettingsSO::Load());
    _lungs->SetHealth(*_saveData->Health);
}

// Needs the body and settings that Create made. The record is swapped in first, since all that
// follows, IsIn included, reads it.
void NPC::Load(std::shared_ptr<NPCSaveData> record) {
    ResetLife();
    _saveData = std::move(record);
    _health->SetHealth(_saveData->Health);
    _info->SetStatusToName(*_saveData->Health);
    _meshHandler->Load(*this, _saveData->View);
    if (_lungs) _lungs->SetHealth(*_saveData->Health);
    _baggage->SetBaggage(*this, _saveData->Baggage);
    _info->Load(_saveData->Info);
    _animator->Create(*_meshHandler);
    _thought->Stop();

    // Someone saved at a check zone goes through the whole arrival again, with its event, as if it
    // had just walked up. Someone in the camp is set up directly, and no arrival is reported.
    switch (_saveData->Location.Zone) {
    case ZoneTypes::Check: OnReachDestination(NPCNavigationTarget::CheckZone); break;
    case ZoneTypes::Recheck: OnReachDestination(NPCNavigationTarget::RecheckZone); break;
    case ZoneTypes::Camp:
        _saveData->Health->SetCampState();
        _health->SetHealth(_saveData->Health);
        _info->UpdateCampCondition(_saveData->CampState.Condition);
        _agent->OnDeath();
        break;
    default: _animator->SetIdle(); break;
    }
    // Comes after the switch, so that the marks are put on an inspection that has already begun. A
    // vaccinated NPC plays its reaction again and waits for the cure again.
    if (IsIn(ZoneTypes::Check) || IsIn(ZoneTypes::Recheck)) {
        if (_saveData->Health->IsInjectSyringe) SetInjectedState();
        if (_saveData->Health->IsInjectVaccine) SetVaccinedState();
    }
    UpdateVoice();
}

// Writes into the existing health object instead of replacing the pointer, so whoever shares that
// object sees the change. The record must therefore already have one, as it does after Create.
void NPC::SetHealth(HealthStatusData health) {
    *_saveData->Health = std::move(health);
    _health->SetHealth(_saveData->Health);
    if (_lungs) _lungs->SetHealth(*_saveData->Health);
    _info->SetStatusToName(*_saveData->Health);
    UpdateVoice();
}

void NPC::SetBaggage(NPCBaggageSaveData baggage) {
    *_saveData->Baggage = std::move(baggage);
    _baggage->SetBaggage(*this, _saveData->Baggage);
}

// Only notes the bribe; StandForInspection reads it on arrival at the first check, so it has to be
// set before then. Data without a bribe leaves the record as it is and cannot take an earlier
// bribe away.
void NPC::SetBribe(const BribeData& bribe) {
    if (!bribe.HasBribe) return;
    _saveData->Info->HasBribe = true;
    _saveData->Info->BribeAmount = bribe.Amount;
}

void NPC::SetClothes(const ClothesData& clothes) { _meshHandler->SetClothes(clothes); }

// Collects what the parts hold themselves. The location needs no such step, as SetLocation writes
// it straight into the record. It asks the body for its view, so it must not be called after
// Remove.
std::shared_ptr<NPCSaveData> NPC::GetSaveData() {
    _saveData->Health = _health->GetSaveData();
    _saveData->Info = _info->Data();
    _saveData->View = _meshHandler->GetSaveData();
    return _saveData;
}

bool NPC::IsMoving() const { return _agent->IsMoving(); }

void NPC::SetStartPoint(const engine::Object& point, engine::Vec3 positionOffset, engine::Vec3 rotationOffset) {
    Owner().SetPosition(point.Position() + positionOffset);
    Owner().SetEuler(point.Euler() + rotationOffset);
}

void NPC::MoveTo(NPCNavigationTarget target, engine::Object& point) {
    OnStartMoving.Raise(target, point);
    // The walk starts before the agent moves, as the agent may arrive inside its call.
    _animator->Walk();
    // An arrival inside this call has already run OnReachDestination and set its pose. Starting
    // the walk after it would leave the NPC walking on the spot.
    _agent->MoveTo(target, point);
}

// The slide and the turn take AnimationDuration05, while the pose starts at once. ResetLife cuts
// both tweens short if the object is reused meanwhile.
void NPC::ReachIdlePoint(const engine::Object& point, ZoneTargetPointAnimationType pose) {
    engine::tween::Move(Owner(), point.Position(), GlobalConstants::AnimationDuration05);
    engine::tween::Rotate(Owner(), point.Euler(), GlobalConstants::AnimationDuration05);
    _animator->Set(pose);
}

void NPC::SetAnimatorState(ZoneTargetPointAnimationType pose) { _animator->Set(pose); }

// Called by the agent's event and directly by Load. Listeners are told last, when the parts have
// already settled; a target without a case is only reported.
void NPC::OnReachDestination(NPCNavigationTarget target) {
    switch (target) {
    case NPCNavigationTarget::QueuePoint: _animator->SetIdle(); break;
    case NPCNavigationTarget::CheckZone:
    case NPCNavigationTarget::RecheckZone: StandForInspection(target); break;
    case NPCNavigationTarget::Camp: SettleInCamp(); break;
    default: break;
    }
    OnReachDestinationEvent.Raise(*this, target);
}

// The idle comes first, so that the check pose is laid over a standing NPC. A re-check differs
// from a first check in its thoughts and in the flag given to the baggage, and it has neither the
// bribe nor the greeting.
void NPC::StandForInspection(NPCNavigationTarget spot) {
    const bool isFirstCheck = spot == NPCNavigationTarget::CheckZone;
    _animator->SetIdle();
    _health->OnReachCheckZone();
    _info->OnReachCheckZone();
    _inspection->OnReachCheckZone();
    if (isFirstCheck)
        _thought->OnReachCheckZone(*_saveData->Health);
    else
        _thought->OnReachRecheckZone();
    _animator->OnReachCheckZone(spot, _saveData->Info->HasBribe);
    _baggage->OnReachCheckZone(!isFirstCheck);
    if (_lungs) _lungs->OnReachCheckZone();
    if (isFirstCheck)
        _bribe->OnReachCheckZone(_saveData->Info->HasBribe, _saveData->Info->BribeAmount, _meshHandler->BribeLeftArm());
    _agent->TryToStopAgent();
    if (isFirstCheck && _meshSettings->HasSpecialGreeting && !_isDead)
        if (const auto sound = SoundSystem::Instance())
            sound->PlaySound(engine::AudioClip(_meshSettings->SpecialGreeting), GreetingVolume);
}

// The camp state is written to the record and then handed to _health again, so that the part takes
// it up. Clearing HasBaggage as well as hiding the bags keeps them out of later saves.
void NPC::SettleInCamp() {
    engine::log::Info("{} достиг Queue Point и включает Idle", Owner().Name());
    _saveData->Health->SetCampState();
    _health->SetHealth(_saveData->Health);
    _saveData->Baggage->HasBaggage = false;
    _baggage->HideBaggage();
    _info->UpdateCampCondition(_saveData->CampState.Condition);
    _agent->TryToStopAgent();
}

void NPC::OnInspectionCompleted(ZoneTypes decision) {
    // The re-check flag is worked out before any listener runs, so a listener that moves the NPC
    // to another zone does not change it.
    OnInspection.Raise(*this, decision, IsIn(ZoneTypes::Recheck));
    _info->OnExitCheckZone();
    _health->OnExitCheckZone();
    _inspection->OnExitCheckZone();
    _thought->OnExitCheckZone(decision);
    _animator->OnExitCheckZone();
    _baggage->OnExitCheckZone(decision);
    if (_lungs) _lungs->OnExitCheckZone();
    _bribe->OnExitCheckZone();
    // A second decision replaces the roll still waiting from the first, so at most one attack is
    // pending.
    _attackRoll.Stop();
    _attackRoll = StartRoutine(RollForAttack(decision, _attackSettings->GetRandomCooldown()));
}

engine::Routine NPC::RollForAttack(ZoneTypes decision, float seconds) {
    co_await engine::Seconds(seconds);
    TryToAttackPlayer(decision);
}

void NPC::TryToAttackPlayer(ZoneTypes decision) {
    // A corpse that a weapon made during the wait has nothing left to attack with.
    if (_isDead || _isInAttackState) return;
    const SaveData& data = SaveSystem::Data();
    // Health is read after the wait, so someone no longer infected by then does not attack.
    if (!IsInfected() && !IsZombie()) return;
    // Until the tutorial is completed, a failed roll does not hold the attack back; afterwards the
    // roll decides.
    if (!_attackSettings->IsRandomAttack(decision) && data.UnderAttackTutorialCompleted) return;
    if (!data.Tools.IsOpen(ToolTypes::Weapon)) return;
    _armorPoints = static_cast<float>(_attackSettings->GetArmor(data.Day.Number));
    AttackPlayer();
}

void NPC::AttackPlayer() {
    _inspection->AttackPlayer();
    _health->AttackPlayer();
    _animator->MoveToAttackPlayer();
    _agent->AttackPlayer();
    _thought->AttackPlayer();
    if (_lungs) _lungs->OnAttack();
    _info->OnAttack();
    _info->UpdateHealth(_healthPoints, _armorPoints);
    // Must be set before UpdateVoice, or an infected attacker who is not a zombie would stay
    // silent, and before the event, so that listeners already see an attacker.
    _isInAttackState = true;
    _voice->PlayEvent(Sound::SoundEventType::SpottedVictim);
    UpdateVoice();
    OnStartAttackPlayer.Raise(*this);
}

// The lungs and the voice do not follow the illness by themselves, so both are refreshed from the
// changed record.
void NPC::ProccessHealthEvolution() {
    if (_isDead) return;
    _health->ProccessHealthEvolution();
    if (_lungs) _lungs->SetHealth(*_saveData->Health);
    UpdateVoice();
}

void NPC::SetZombieState() {
    _health->SetZombieState();
    _inspection->SetZombieState();
    if (_lungs) _lungs->SetZombieState();
    _animator->SetIdle();
    UpdateVoice();
}

void NPC::OnEnterSequoraZone(bool isZoneContaminated) { _inspection->OnEnterSequoraZone(isZoneContaminated); }

void NPC::SetInjectedState() {
    _health->SetInjectedState();
    _info->SetInjectedState(*_saveData->Health);
}

// The cure waits for 0.4 of the reaction: 2 seconds of a 5 second one. Using the vaccine again
// restarts the wait, and a death in that time cancels it.
void NPC::SetVaccinedState() {
    const float seconds = _animator->OnUseVaccine();
    _vaccine.Stop();
    _vaccine = StartRoutine(TakeVaccine(seconds * VaccineTakesHold));
}

engine::Routine NPC::TakeVaccine(float seconds) {
    co_await engine::Seconds(seconds);
    _health->SetVaccineState();
    _info->SetVaccineState();
    // Cured lungs breathe as healthy ones.
    if (_lungs) _lungs->SetHealth(*_saveData->Health);
    UpdateVoice();
}

// Clearing the flag in the record keeps a bribe already taken from being offered again after a
// load. The amount stays, but is not used without the flag.
void NPC::OnCollectBribe() {
    _saveData->Info->HasBribe = false;
    _animator->TryToClearBribe();
}

void NPC::TryToAddProjectile(Projectile& projectile) {
    if (std::ranges::find(_projectiles, engine::Handle<Projectile>(projectile)) == _projectiles.end())
        _projectiles.emplace_back(projectile);
}

// May be called with no body, as on the first Create. An arrow that no longer hangs within this
// body is left where it is. The handle is emptied at the end, so the body must not be asked for
// until the next Create.
void NPC::Remove() {
    // Arrows in the body go back to their pool rather than with the body.
    for (const engine::Handle<Projectile>& projectile : _projectiles)
        if (projectile && _meshHandler && projectile->Owner().IsWithin(_meshHandler->Owner())) projectile->Release();
    _projectiles.clear();
    if (_meshHandler) _meshHandler->Owner().Destroy();
    _meshHandler = {};
}

float NPC::DamageAt(const engine::Collider& collider, float damageCoefficient) const {
    return _meshHandler->GetBoneDamage(collider.Owner().Name()) * damageCoefficient;
}

// Only answers, and changes nothing. Outside the cases where any hit kills, health and armour are
// added up, and an exact match is fatal: with 60 health and 20 armour, 80 damage kills and 79 does
// not.
bool NPC::IsFatalHit(const engine::Collider& collider, float damageCoefficient) const {
    return IsIn(ZoneTypes::Queue) || IsIn(ZoneTypes::Check) || IsIn(ZoneTypes::Recheck) ||
           (!IsInfected() && !IsZombie()) || _isDead ||
           _healthPoints + _armorPoints <= DamageAt(collider, damageCoefficient);
}

// The ragdoll is switched on before the push, which acts on it. The NPC is not marked dead here;
// that is left to Kill.
void NPC::AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) {
    _meshHandler->EnableRagdoll();
    _meshHandler->AddForceToRagdoll(collider, direction, impulse);
}

// Armour takes the damage first and health takes the rest: 50 damage against 30 armour leaves no
// armour and costs 20 health. Kill is not called from here; after a hit that IsFatalHit denies,
// some health remains.
void NPC::TryToAffectHit(engine::Collider& collider, engine::Vec3 direction, float damageCoefficient) {
    (void)direction;
    const float damage = DamageAt(collider, damageCoefficient);
    // The lower bound keeps negative damage from adding armour. The upper one limits what armour
    // can absorb from one hit to FullHP.
    const float absorbed = std::clamp(std::min(_armorPoints, damage), 0.0f, GlobalConstants::FullHP);
    _armorPoints -= absorbed;
    if (damage - absorbed > 0) _healthPoints -= damage - absorbed;
    _agent->TryToMoveAway();
    _meshHandler->OnDamage(collider);
    _info->UpdateHealth(_healthPoints, _armorPoints);
}

void NPC::Kill(bool withRagdoll) {
    // Stands before the check for death, so that someone who died without a ragdoll can still be
    // given one. Everything below happens once in a life.
    if (withRagdoll && _meshHandler) _meshHandler->EnableRagdoll();
    if (_isDead) return;
    if (_isInAttackState || IsZombie()) _voice->PlayEvent(Sound::SoundEventType::Death);
    // Set before the parts and the listeners are told, so that they see a dead NPC and a Kill
    // called from among them returns early.
    _isDead = true;
    _moans->Pause();
    _attackRoll.Stop();
    _vaccine.Stop();
    _info->OnDeath();
    _agent->OnDeath();
    _thought->OnDeath();
    _animator->OnDeath();
    _health->OnDeath();
    _inspection->OnDeath();
    _baggage->OnDeath();
    if (_lungs) _lungs->OnDeath();
    _walkerCollider->SetEnabled(false);
    // Only a death at the first check counts against the day's combo, not one at a re-check.
    if (IsIn(ZoneTypes::Check)) {
        engine::log::Info("Был убит на первичном осмотре");
        SaveSystem::Data().DayResult.AddComboValue(false);
    }
    OnDeath.Raise(*this);
    // Saved after the event, so that what listeners change on a death is part of the save.
    if (const auto save = SaveSystem::Instance()) save->Save(false, false);
}

// Turning on the player lifts the protection, so an attacker from that zone can be hit.
bool NPC::IsImmutable() const { return IsIn(ZoneTypes::Sequora) && !_isInAttackState; }

bool NPC::IsHeadShot(const engine::Collider& collider) const { return _meshHandler->IsHeadShot(collider); }

} // namespace sequora

#pragma once

#include "economy/collectables/collectable.h"
#include "engine/scene/template.h"
#include "foundation/money/currency_data.h"
#include "player/stations/mini_game.h"

namespace engine {
class AudioSource;
class RigidBody;
} // namespace engine

namespace sequora {

struct BossFightSettingsSO;

/// A pickup that the chest throws out: a bundle of money, or the boss's trophy for the laboratory.
class FightLootCollectable final : public Collectable {
public:
    enum class Kinds { Money, Trophy };

    /// The wallet's count under which the laboratory keeps the trophies.
    static const std::string& TrophyKey();
    /// A trophy was taken.
    static inline engine::Event<> OnCollectBossLabCollectable;

    static FightLootCollectable& Build(engine::Object& object, Kinds kind);

    Kinds Kind() const { return _kind; }
    int Amount() const { return _amount; }
    bool IsActive() const { return _isActive; }
    void SetAmount(int amount) { _amount = amount; }
    engine::RigidBody& Body() const { return *_rb; }

    bool IsReadyToCollect() const override { return _isActive; }
    std::string GetCollectableName() const override;
    void Collect() override;
    void EnableOutline() override;
    void DisableOutline() override;

private:
    void AddToResources() const;

    Kinds _kind = Kinds::Money;
    engine::Handle<engine::RigidBody> _rb;
    engine::Handle<engine::Outline> _outline;
    int _amount = 0;
    bool _isActive = true;
};

/// The reward of a won fight. It flies to the player; used, it opens at once and throws out the trophy and the
/// money one piece at a time, and then the way out of the arena opens. At the next day it pays for whatever is
/// still lying about, and goes.
class BossRewardChest final : public MiniGame {
public:
    /// Its last piece of loot is out.
    static inline engine::Event<> OnOpenBossRewardChest;

    static BossRewardChest& Build(engine::Object& object);

    BossRewardChest() : MiniGame(MiniGames::Chest) {}

    void Initialize(CurrencyData reward, int rewardPerObject, bool isHordeChest);
    bool TryToEnterMiniGame() override;
    bool IsOpen() const { return _isOpen; }
    bool IsHordeChest() const { return _isHordeChest; }
    const std::vector<engine::Handle<FightLootCollectable>>& RewardObjects() const { return _rewardObjects; }

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    void StartOpenChest();
    void OnOpenSignal();
    engine::Routine SpawnLoot();
    void Throw(FightLootCollectable& loot, engine::Vec3 position) const;
    void OnNewDay();

    const BossFightSettingsSO* _settings = nullptr;
    engine::Template<FightLootCollectable> _rewardTemplate;
    engine::Template<FightLootCollectable> _bossRewardTemplate;
    engine::Handle<engine::Object> _lid;
    engine::Handle<engine::Object> _spawnPoint;
    engine::Handle<engine::Object> _pushForcePoint;
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<engine::Handle<FightLootCollectable>> _rewardObjects;
    CurrencyData _reward;
    int _rewardPerObject = 1;
    bool _isOpen = false;
    bool _isHordeChest = false;
};

} // namespace sequora

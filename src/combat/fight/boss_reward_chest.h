#pragma once

#include "economy/collectables/pickup.h"
#include "engine/scene/template.h"
#include "foundation/money/currency_data.h"
#include "player/stations/mini_game.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace sequora {

class MoneyCollectable;
struct BossFightSettingsSO;

/// The boss's trophy, which the chest throws out with the money; the laboratory keeps what is taken.
class BossLabCollectable final : public Pickup {
public:
    /// The wallet's count under which the laboratory keeps the trophies.
    static const std::string& TrophyKey();
    /// A trophy was taken.
    static inline engine::Event<> OnCollectBossLabCollectable;

    static BossLabCollectable& Build(engine::Object& object);

private:
    void Start() override;
    void AddToResources() override;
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
    /// The trophy first, then the money.
    const std::vector<engine::Handle<Pickup>>& RewardObjects() const { return _rewardObjects; }

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    void StartOpenChest();
    void OnOpenSignal();
    engine::Routine SpawnLoot();
    void Throw(Pickup& loot, engine::Vec3 position) const;
    void OnNewDay();

    const BossFightSettingsSO* _settings = nullptr;
    engine::Template<MoneyCollectable> _rewardTemplate;
    engine::Template<BossLabCollectable> _bossRewardTemplate;
    engine::Handle<engine::Object> _lid;
    engine::Handle<engine::Object> _spawnPoint;
    engine::Handle<engine::Object> _pushForcePoint;
    engine::Handle<engine::AudioSource> _audioSource;
    std::vector<engine::Handle<Pickup>> _rewardObjects;
    CurrencyData _reward;
    int _rewardPerObject = 1;
    bool _isOpen = false;
    bool _isHordeChest = false;
};

} // namespace sequora

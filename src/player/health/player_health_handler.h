#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "foundation/money/currency_data.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

class NPC;
struct NPCAttackSettingsSO;
struct SaveData;

/// settings/player/health.json: what armour saves, what a hit at no health costs, and when the guard steps in.
struct PlayerHealthSettings {
    /// The share of a hit's damage that still lands through armour.
    float ArmorKitCoefficient = 0.2f;
    CurrencyData PenaltyPrice = CurrencyData::Soft(25);
    /// The guard shoots at the attacker on the hit after this many, each close enough after the one before.
    int MinimumHitCount = 3;
    /// Seconds.
    float MaximumDelayBetweenHits = 10;
    /// What the first-aid kits charge.
    CurrencyData HealPrice = CurrencyData::Soft(50);
    ENGINE_FIELDS(ArmorKitCoefficient, PenaltyPrice, MinimumHitCount, MaximumDelayBetweenHits, HealPrice)

    static const PlayerHealthSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The player's health, 0..1 in the saved record. Hits lower it and never end the game: past nothing they cost
/// money, and a run of hits calls the guard. The health kit and a good night's sleep restore it.
class PlayerHealthHandler final : public engine::Behaviour {
public:
    /// With the health, 0..1.
    static inline engine::Event<float> OnUpdateHealth;
    static inline engine::Event<> OnRestoreHealth;
    /// With the attacker, for the guard to shoot.
    static inline engine::Event<NPC&> OnNeedAssistance;

    static PlayerHealthHandler& Build(engine::Object& object);

    void DecreaseHealth(float damage);
    void Restore();
    float DamageCoefficient() const { return _damageCoefficient; }

private:
    void OnEnable() override;
    void OnLoadSave(SaveData& data);
    void OnAttackAnimationSignal(NPC& npc);

    const NPCAttackSettingsSO* _attackSettings = nullptr;
    const PlayerHealthSettings* _settings = nullptr;
    std::vector<float> _lastHittedTimes;
    float _damageCoefficient = 1;
    engine::Handle<NPC> _lastAttackedNPC;
};

} // namespace sequora

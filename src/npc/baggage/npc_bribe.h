#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class JsonIn;
}

namespace sequora {

class BribeMoneyCollectable;
class NPC;

/// settings/npc/bribe_in_hand.json: how the banknotes sit in the hand, and how far a bribe grows to cover a debt.
struct NPCBribeSettings {
    /// In the left wrist bone's space.
    engine::Vec3 Position{0.02f, -0.09f, 0.03f};
    engine::Vec3 Rotation{0, 90, 0};
    float Scale = 1;
    /// A bribe offered to a player in debt covers the debt, up to this.
    int MaxBribeSize = 2000;
    ENGINE_FIELDS(Position, Rotation, Scale, MaxBribeSize)

    static const NPCBribeSettings& Load();
    void Check(const engine::JsonIn& in) const;

    /// What is held out: the generated amount, or more for a player in debt.
    int AmountFor(int amount, int money) const;
};

/// Banknotes in the hand of an NPC that offers a bribe at the check point; taking them ends the offer for good.
class NPCBribe final : public engine::Behaviour {
public:
    static NPCBribe& Build(engine::Object& object, NPC& npc, const NPCBribeSettings& settings);

    /// At the check point only; `wrist` is the hand that holds the money out.
    void OnReachCheckZone(bool hasBribe, int amount, engine::Object& wrist);
    void OnExitCheckZone();
    engine::Handle<BribeMoneyCollectable> Bribe() const { return _bribe; }

private:
    void OnEnable() override;
    void OnDisable() override { DespawnBribe(); }
    void OnCollectBribe(BribeMoneyCollectable& bribe);
    void DespawnBribe();

    const NPCBribeSettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<NPC> _npc;
    engine::Handle<BribeMoneyCollectable> _bribe;
};

} // namespace sequora

/*
 * Puts pooled banknotes in an NPC's hand when it reaches the check zone with a bribe, and returns
 * them to the pool on collection, on leaving or on disabling. _bribe holds the one bribe on offer,
 * and DespawnBribe is the single way by which it is given back.
 */
#include "npc/baggage/npc_bribe.h"

#include "engine/scene/pool.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_system.h"
#include "npc/baggage/bribe_money_collectable.h"
#include "npc/npc.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace sequora {
namespace {

const Template<BribeMoneyCollectable> Banknotes{"Bribe", BribeMoneyCollectable::Build};

} // namespace

const NPCBribeSettings& NPCBribeSettings::Load() { return LoadSettings<NPCBribeSettings>("npc/bribe_in_hand"); }

void NPCBribeSettings::Check(const JsonIn& in) const {
    in.Require(Scale > 0, "Scale", "must be above 0");
    in.Require(MaxBribeSize >= 1500, "MaxBribeSize", "must cover the first bribe of 1500 at least");
}

// With an amount of 1500 and a cap of 2000, money of -1000 gives 1500, -1800 gives 1800 and -5000
// gives 2000.
int NPCBribeSettings::AmountFor(int amount, int money) const {
    // Only a debt larger than the bribe raises it.
    if (money < 0 && std::abs(money) > amount) return std::min(std::abs(money), MaxBribeSize);
    return amount;
}

NPCBribe& NPCBribe::Build(Object& object, NPC& npc, const NPCBribeSettings& settings) {
    auto& bribe = object.Add<NPCBribe>();
    bribe._npc = npc;
    bribe._settings = &settings;
    return bribe;
}

void NPCBribe::OnEnable() { Listen(BribeMoneyCollectable::OnCollectBribe, &NPCBribe::OnCollectBribe); }

void NPCBribe::OnReachCheckZone(bool hasBribe, int amount, Object& wrist) {
    if (!hasBribe) return;
    // An earlier bribe must go first, or overwriting the handle would leave it in the hand.
    DespawnBribe();
    BribeMoneyCollectable& bribe = Pool::Spawn(Banknotes, wrist);
    Object& object = bribe.Owner();
    object.SetLocalPosition(_settings->Position);
    object.SetLocalEuler(_settings->Rotation);
    object.SetLocalScale(Vec3(_settings->Scale));
    bribe.SetAmount(_settings->AmountFor(amount, SaveSystem::Resources().Money()));
    _bribe = bribe;
}

void NPCBribe::OnCollectBribe(BribeMoneyCollectable& bribe) {
    // The event may concern another NPC's banknotes.
    if (_bribe.Get() != &bribe) return;
    _npc->OnCollectBribe();
    DespawnBribe();
}

void NPCBribe::OnExitCheckZone() {
    // Banknotes that are not ready to collect are left in place here.
    if (_bribe && _bribe->IsReadyToCollect()) DespawnBribe();
}

void NPCBribe::DespawnBribe() {
    // A pooled object can be reused, so it is released only while it still lives the life this
    // handle was taken for.
    if (_bribe && _bribe.IsSameLife()) Pool::Release(_bribe->Owner());
    _bribe = nullptr;
}

} // namespace sequora

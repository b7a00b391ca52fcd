/*
 * Checks how the player's health falls, is healed and is shown. Damage enters in two ways:
 * directly through DecreaseHealth, or through an NPC's attack signal, which the health handler
 * first measures against its reach. The value itself lives in the save data, where the tests read
 * it, and the panel and the kit react to its changes. Money from the same save pays for the kit
 * and for the penalty at zero health.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "foundation/save/save_data.h"
#include "monetization/iap.h"
#include "npc/motion/npc_animation_event_handler.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/health/health_kit_interactable.h"
#include "player/health/player_health_handler.h"
#include "player/health/player_health_panel.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "support/scene_points.h"

namespace sequora {
namespace {

using namespace engine;

/// The player's health, its bar and an everyday kit, with the day's first queue at the gate for attackers.
class HealthTest : public SaveTest {
protected:
    HealthTest() {
        _manager = BuildQueue(1);
        _health = PlayerHealthHandler::Build(Object::Create("PlayerHealth"));
        _panel = PlayerHealthPanel::Build(Object::Create("PlayerHealthPanel"));
        Object& kit = Object::Create("HealthKit");
        Object& model = kit.AddChild("Case");
        // Costs 50 soft currency. Its Ready and Idle parts are children of the case, and Ready is
        // the one whose visibility the tests read.
        _kit = HealthKitInteractable::Build(kit, model, model.AddChild("Ready"), model.AddChild("Idle"),
                                            CurrencyData::Soft(50), false);
        Data().Tutorial.IsCompleted = true;
        PublishSave();
        RunFrames();
    }

    /// The NPC at the first point stands a metre from the player; the next one 2.4 m.
    NPC& Attacker(int place = 0) const { return *_manager->LiveNPCs().at(place); }
    // Raises the signal that a swing's animation would give, so the distance to the player counts
    // here, unlike in a direct call to DecreaseHealth.
    static void Hit(NPC& npc) { NPCAnimationEventHandler::OnAttackAnimationSignal.Raise(npc); }
    float Health() const { return Data().Health; }
    float BarAlpha() const { return _panel->Owner().Require("HealthPanel").Get<Group>()->Alpha(); }

    Handle<NPCManager> _manager;
    Handle<PlayerHealthHandler> _health;
    Handle<PlayerHealthPanel> _panel;
    Handle<HealthKitInteractable> _kit;
};

TEST_F(HealthTest, TenHitsEmptyTheHealthAndEveryHitPastNothingCostsThePenalty) {
    SaveSystem::Resources().AddCurrency(100, ResourceTypes::SoftCurrency);
    Recorder<float> updates(PlayerHealthHandler::OnUpdateHealth);
    // Nine subtractions of 0.1f from 1 leave about 0.0999999, slightly less than 0.1f. The tenth
    // hit therefore passes zero and costs 25, where exact decimals would end on zero.
    for (int hit = 0; hit < 9; ++hit) _health->DecreaseHealth(0.1f);
    EXPECT_GT(Health(), 0) << "in single precision nine tenths leave a little";
    EXPECT_EQ(SaveSystem::Resources().Money(), 100);
    _health->DecreaseHealth(0.1f);
    EXPECT_EQ(Health(), 0);
    EXPECT_EQ(SaveSystem::Resources().Money(), 75) << "the tenth goes below nothing and is fined";
    _health->DecreaseHealth(0.1f);
    EXPECT_EQ(SaveSystem::Resources().Money(), 50) << "and so is every hit after it";
    // Nine, one and one more make eleven: an update is announced even when the health is at zero
    // and cannot fall.
    EXPECT_EQ(updates.Count(), 11);

    // Armour lets a fifth of a hit through.
    _health->Restore();
    IAP::OnBuyArmor.Raise();
    _health->DecreaseHealth(0.1f);
    // A hit of 0.1 becomes 0.1 x 0.2 = 0.02, which leaves 0.98.
    EXPECT_NEAR(Health(), 0.98f, 1e-6f);
}

TEST_F(HealthTest, ASwingFromAfarMissesAndTheFourthQuickHitCallsTheGuard) {
    int calls = 0;
    const Subscription guard = PlayerHealthHandler::OnNeedAssistance.Subscribe([&](NPC&) { ++calls; });
    Hit(Attacker(1));
    EXPECT_EQ(Health(), 1) << "2.4 m is out of reach";
    // The hits come 2 s apart, close enough to count as one run, so the next one is the fourth.
    for (int hit = 0; hit < 3; ++hit) {
        Hit(Attacker());
        RunFor(2);
    }
    EXPECT_EQ(calls, 0) << "three hits are not enough";
    Hit(Attacker());
    EXPECT_EQ(calls, 1);
    RunFor(11);
    // After 11 s this hit starts a new run and does not count as the fifth of the old one.
    Hit(Attacker());
    EXPECT_EQ(calls, 1) << "a long pause breaks the run";
    // Five hits of 0.1 landed and the swing from afar cost nothing: 1 - 5 x 0.1 = 0.5.
    EXPECT_NEAR(Health(), 0.5f, 1e-5f);
}

TEST_F(HealthTest, TheKitHealsForItsPriceOnlyWhenThePlayerIsHurtAndCanPay) {
    Recorder<> poor(HealthKitInteractable::OnNotEnoughCurrency);
    Recorder<> full(HealthKitInteractable::OnFullHealth);
    Recorder<> healed(HealthKitInteractable::OnHeal);
    Object& ready = _kit->Owner().Require("Ready");
    // Enough for one healing and not for two: 60 - 50 leaves 10, so the last attempt below is
    // refused for lack of money.
    SaveSystem::Resources().AddCurrency(60, ResourceTypes::SoftCurrency);
    // An empty price, not a price of zero, means that there is nothing to buy.
    EXPECT_FALSE(_kit->GetPrice()) << "nothing is for sale at full health";
    _kit->Interact();
    EXPECT_EQ(full.Count(), 1);
    EXPECT_FALSE(ready.IsActiveSelf()) << "at full health it shows that it is not needed";

    _health->DecreaseHealth(0.001f);
    EXPECT_TRUE(ready.IsActiveSelf());
    EXPECT_EQ(_kit->GetPrice(), _kit->Price());
    _kit->Interact();
    EXPECT_EQ(healed.Count(), 1);
    EXPECT_EQ(Health(), 1);
    EXPECT_EQ(SaveSystem::Resources().Money(), 10) << "the full price, however small the wound";
    EXPECT_FALSE(ready.IsActiveSelf());

    _health->DecreaseHealth(0.5f);
    _kit->Interact();
    EXPECT_EQ(poor.Count(), 1);
    // A refused purchase must leave the health as it was.
    EXPECT_NEAR(Health(), 0.5f, 1e-6f);
}

TEST_F(HealthTest, TheBarShowsOnlyWhileHurtAndNotAtAStation) {
    RunFrames();
    EXPECT_EQ(BarAlpha(), 0);
    _health->DecreaseHealth(0.4f);
    // No frame runs between a change and its check from here on, so the panel has to update inside
    // the events themselves.
    EXPECT_EQ(BarAlpha(), 1);
    EXPECT_NEAR(_panel->Owner().Require("HealthBar").Require("Filler").Get<Image>()->Fill(), 0.6f, 1e-6f);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_EQ(BarAlpha(), 0);
    MiniGame::OnExitMiniGame.Raise(MiniGames::Sleep);
    // Leaving the station brings the bar back because the player is still hurt; at full health it
    // would stay hidden.
    EXPECT_EQ(BarAlpha(), 1);
    _health->Restore();
    EXPECT_EQ(BarAlpha(), 0);
}

} // namespace
} // namespace sequora

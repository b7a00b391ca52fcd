/*
 * Checks the search of a bag, from opening it to packing it again, and how large a bribe is held
 * out. Opening sends the items out one by one, a cooldown apart, and each flies to its own place
 * on the table before it can be seized. Seizing changes the wallet and strikes the entry from the
 * bag's record, while packing clears the table and leaves the record as it is. The tests share
 * that record with the bag, so they can read what is left in it. Waits are built from the
 * configured durations, which decide how many items are out or landed at a given moment.
 */
#include "foundation/money/player_resource_data.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/baggage/npc_bribe.h"
#include "npc/health/symptom_object.h"
#include "support/recorder.h"
#include "support/save_test.h"

#include <algorithm>

namespace sequora {
namespace {

using namespace engine;

/// A bag alone on a table of eight places, with a full wallet.
class BaggageSearchTest : public SaveTest {
protected:
    BaggageSearchTest() {
        Object& table = Object::Create("Table");
        for (int index = 0; index < 8; ++index)
            _points.emplace_back(table.AddChild("Point" + std::to_string(index), {0.3f * index, 0.9f, 2}));
        _table = table;
        Object& bag = Object::Create("Bag");
        bag.SetPosition({-0.6f, 0.9f, 2});
        _bag = NPCBaggageInteractable::Build(bag, Settings(), BaggageItemsList::Load());
        SaveSystem::Resources().AddCurrency(1000, ResourceTypes::SoftCurrency);
        RunFrames();
    }

    static const BaggageSearchSettings& Settings() { return BaggageSearchSettings::Load(); }
    static const BaggageCollectableSO& Item(const std::string& key) {
        return BaggageItemsList::Load().GetItemByKey(key);
    }
    static int Money() { return SaveSystem::Resources().Money(); }

    // Keys are appended, so an entry a test put into the record beforehand stays in front of them.
    // The bag gets its items and places before it is activated, and Interact is left to the test.
    void Fill(std::vector<std::string> keys) {
        for (const std::string& key : keys) _record->AddItem({.Key = key});
        _bag->SetItems(_record);
        _bag->SetSpawnPoints(_points);
        _bag->Activate();
    }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const BaggageItemSaveData& item : _record->Items) keys.push_back(item.Key);
        return keys;
    }
    /// Whatever is ready on the table, in order.
    std::vector<Handle<BaggageCollectable>> Ready() const {
        std::vector<Handle<BaggageCollectable>> ready;
        for (const Handle<BaggageCollectable>& item : _bag->Collectables())
            if (item->IsReadyToCollect()) ready.push_back(item);
        return ready;
    }

    // Shared with the bag through SetItems, which is why a seizure shows up in Keys without asking
    // the bag.
    std::shared_ptr<NPCBaggageSaveData> _record = std::make_shared<NPCBaggageSaveData>();
    Handle<Object> _table;
    std::vector<Handle<Object>> _points;
    Handle<NPCBaggageInteractable> _bag;
};

TEST_F(BaggageSearchTest, ItemsLeaveInTurnLandOnTheirPlacesAndPayOrCostWhenSeized) {
    Fill({"pistol", "book", "grenade"});
    Recorder<> opened(NPCBaggageInteractable::OnOpenBaggage);
    _bag->Interact();
    // The second press must change nothing: one opening is reported and no extra item comes out.
    _bag->Interact();
    EXPECT_EQ(opened.Count(), 1);
    EXPECT_EQ(_bag->Collectables().size(), 1u) << "the first leaves at once";
    RunFor(Settings().CooldownBetweenItems + 0.02f);
    EXPECT_EQ(_bag->Collectables().size(), 2u);
    EXPECT_TRUE(Ready().empty()) << "still in the air";
    // The third item leaves after two cooldowns and lands one flight later; with the wait above,
    // this leaves about a cooldown to spare.
    RunFor(Settings().FlyingDuration + 2 * Settings().CooldownBetweenItems);
    const std::vector<Handle<BaggageCollectable>> ready = Ready();
    ASSERT_EQ(ready.size(), 3u);
    for (std::size_t index = 0; index < ready.size(); ++index)
        EXPECT_LT(glm::distance(ready[index]->Owner().Position(), _points[index]->Position()), 0.01f);

    const int before = Money();
    ready[0]->Collect();
    // Contraband pays its amount when seized, while the ordinary book below costs its amount,
    // though both use the same field.
    EXPECT_EQ(Money(), before + Item("pistol").ConfiscateReward.Amount);
    ready[1]->Collect();
    EXPECT_EQ(Money(), before + Item("pistol").ConfiscateReward.Amount - Item("book").ConfiscateReward.Amount);
    // Seizing the same book twice must not take a second entry; the grenade has to remain.
    ready[1]->Collect();
    EXPECT_EQ(Keys(), std::vector<std::string>{"grenade"}) << "the record keeps what was not seized";
    EXPECT_EQ(SaveSystem::Resources().GetCollectableAmount("pistol"), 1);
}

TEST_F(BaggageSearchTest, SeizingWhileItemsStillLeaveTakesTheRightEntriesAndSkipsNone) {
    // The book appears twice, so a removal that looked only at the key could strike the wrong one.
    Fill({"pistol", "book", "grenade", "book", "radio"});
    _bag->Interact();
    // The first item leaves at once and has just landed, while the second, a cooldown behind it,
    // is still in the air.
    RunFor(Settings().FlyingDuration + 0.05f);
    // The first has landed while the rest are still coming out.
    ASSERT_EQ(Ready().size(), 1u);
    Ready()[0]->Collect();
    // The fifth item leaves four cooldowns after the first, so five cooldowns and a flight are
    // enough for the rest to land.
    RunFor(Settings().FlyingDuration + 5 * Settings().CooldownBetweenItems);
    std::vector<std::string> landed;
    for (const Handle<BaggageCollectable>& item : Ready()) landed.push_back(item->BaggageConfig().Key);
    EXPECT_EQ(landed, (std::vector<std::string>{"book", "grenade", "book", "radio"}));
    // Index 2 is the second book. Striking the first one instead would leave grenade, book, radio,
    // and the order below tells the two apart.
    Ready()[2]->Collect();
    EXPECT_EQ(Keys(), (std::vector<std::string>{"book", "grenade", "radio"}));
}

TEST_F(BaggageSearchTest, APackingStopsTheSpawnAndOnlyContrabandThatCameOutIsFined) {
    Fill({"pistol", "grenade", "book", "hunting_knife", "moonshine"});
    _bag->Interact();
    // Items leave at 0, 1 and 2 cooldowns, so three are out: two pieces of contraband and a book.
    // The knife would be the fourth.
    RunFor(Settings().CooldownBetweenItems * 2 + 0.02f);
    ASSERT_EQ(_bag->Collectables().size(), 3u);
    const int before = Money();
    // Called before packing, while the items that came out are still on the table to be counted.
    _bag->TryToPenaltyForMissedContraband();
    const int penalty = BaggageItemsList::Load().NotConfiscateContrabandPenalty.Amount;
    EXPECT_EQ(Money(), before - 2 * penalty) << "the pistol and the grenade are out; the knife never left";
    _bag->Pack(0.4f, false);
    // Long enough for the packing to end and for the two unspawned items to appear if the spawn
    // had not stopped.
    RunFor(2);
    EXPECT_TRUE(_bag->Collectables().empty());
    EXPECT_FALSE(_bag->IsOpen());
    EXPECT_EQ(Keys().size(), 5u) << "nothing seized, nothing lost";
    EXPECT_EQ(Money(), before - 2 * penalty) << "late items no longer come out to be seized";
    EXPECT_TRUE(_table->GetAllInChildren<BaggageCollectable>().empty());

    // The re-check: the same bag opens again with what is left.
    _bag->Activate();
    _bag->Interact();
    RunFor(Settings().FlyingDuration + 5 * Settings().CooldownBetweenItems);
    EXPECT_EQ(Ready().size(), 5u);
}

TEST_F(BaggageSearchTest, ADeathPacksAtOnceWithNoFlightBack) {
    Fill({"pistol", "grenade"});
    _bag->Interact();
    RunFor(1);
    ASSERT_EQ(Ready().size(), 2u);
    // The handle is taken before packing because the list no longer offers the item afterwards; it
    // turns empty once the object is destroyed.
    const Handle<Object> item = Ready()[0]->Owner();
    _bag->Pack(0.2f, true);
    // Read with no frame in between, so the item must vanish inside Pack itself. Destroying it may
    // take up to two frames.
    EXPECT_EQ(item->LocalScale(), Vec3(0)) << "gone at once";
    RunFrames(2);
    EXPECT_FALSE(item);
}

TEST_F(BaggageSearchTest, FingerprintsTakenUncheckedCostAndCountAsFound) {
    // Added before Fill, so the marked book is the first entry and the first to land.
    _record->AddItem({.Key = "book", .HasVirus = true});
    Fill({"radio"});
    _bag->Interact();
    RunFor(1);
    const Handle<BaggageCollectable> marked = Ready()[0];
    ASSERT_TRUE(marked->Symptom());
    const int before = Money();
    marked->Collect();
    // Two amounts meet here: the cost for an undetected symptom is taken and the reward for
    // finding one is paid.
    EXPECT_EQ(Money(), before - Item("book").ConfiscateRewardNotDetected.Amount +
                           SymptomCheckSettings::Load().DetectReward.Amount);
    EXPECT_TRUE(marked->Symptom()->IsDetected());
}

// The money is passed in as an argument, so no saved wallet is needed.
class BribeInHand : public WorldTest {};

TEST_F(BribeInHand, ADebtLargerThanTheBribeRaisesItUpToTheCap) {
    NPCBribeSettings settings;
    settings.MaxBribeSize = 2000;
    const std::tuple<int, int, int> cases[] = {// money, bribe, held out
                                               {0, 1500, 1500},
                                               {400, 300, 300},
                                               {-3000, 1500, 2000},
                                               {-1000, 1500, 1500},
                                               {-1800, 1500, 1800}};
    // A debt of 1800 lifts a bribe of 1500 to 1800, a debt of 3000 stops at the cap of 2000, and a
    // debt of 1000 changes nothing because 1500 already covers it.
    for (const auto& [money, amount, held] : cases) EXPECT_EQ(settings.AmountFor(amount, money), held) << money;
    settings.MaxBribeSize = 1000;
    // The cap has the last word: 1500 is cut to 1000 even though the debt is larger than both.
    EXPECT_EQ(settings.AmountFor(1500, -3000), 1000) << "less than was generated";
    EXPECT_GE(NPCBribeSettings::Load().MaxBribeSize, 1500);
}

} // namespace
} // namespace sequora

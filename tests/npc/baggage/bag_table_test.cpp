/*
 * Checks the flight of a person's bag to the inspection table: a bag of the table's own zone lands
 * and is reported as placed, one of the other zone stays behind, and a death in mid-air cancels
 * the flight. The fixture builds the table and a person carrying one book, then each test sets
 * things going by raising OnReachCheckZoneWithBaggage with a zone flag. Time runs in shares of the
 * configured flight duration, and progress is read as the bag's distance from the landing point.
 */
#include "engine/scene/pool.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/inspect_baggage_table.h"
#include "npc/baggage/npc_baggage.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/npc.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

/// A person with a bag two metres from a table of the check point.
class BagTableTest : public SaveTest {
protected:
    BagTableTest() {
        Object& table = Object::Create("Table");
        table.SetPosition({2, 0.9f, 0});
        Object& bagPoint = table.AddChild("BagPoint");
        std::vector<Handle<Object>> points;
        for (int index = 0; index < 8; ++index)
            points.emplace_back(table.AddChild("Point" + std::to_string(index), {0.3f * index, 0, 0.3f}));
        // The false is the zone flag this table answers to: the tests that expect a flight raise
        // the event with false, the one that expects none raises true.
        _table = InspectBaggageTable::Build(table, bagPoint, std::move(points), false, BaggageSearchSettings::Load());
        _bagPoint = bagPoint;

        NPC& npc =
            Instantiate(Template<NPC>{"NPC", NPC::Build}, {.Position = Vec3(0), .Rotation = FromEuler({0, 0, 0})});
        npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
        NPCBaggageSaveData bag;
        bag.HasBaggage = true;
        bag.AddItem({.Key = "book"});
        npc.SetBaggage(bag);
        _npc = npc;
        PublishSave();
        RunFrames(2);
    }

    Object& Bag() const { return _npc->Baggage().Baggage()->Owner(); }
    float FromTable() const { return glm::distance(Bag().Position(), _bagPoint->Position()); }
    static float Flight() { return BaggageSearchSettings::Load().TableFlightDuration; }

    Handle<InspectBaggageTable> _table;
    Handle<Object> _bagPoint;
    Handle<NPC> _npc;
};

TEST_F(BagTableTest, TheBagLandsAndOpensForTheSearch) {
    int placed = 0;
    const Subscription counting =
        NPCBaggageInteractable::OnPlaceBaggage.Subscribe([&](NPCBaggageInteractable&) { ++placed; });
    NPCBaggage::OnReachCheckZoneWithBaggage.Raise(*_npc, false);
    EXPECT_EQ(_table->ActiveNPC(), _npc.Get());
    // A tenth more than the flight lets the landing finish, after which the table also lets go of
    // the person.
    RunFor(Flight() * 1.1f);
    EXPECT_LT(FromTable(), 0.01f);
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(_table->ActiveNPC());
}

TEST_F(BagTableTest, ABagOfTheOtherZoneIsLeftAlone) {
    NPCBaggage::OnReachCheckZoneWithBaggage.Raise(*_npc, true);
    EXPECT_FALSE(_table->ActiveNPC());
    RunFor(Flight() * 1.1f);
    EXPECT_GT(FromTable(), 1.0f);
}

/// Killed with the bag in the air: the flight stops, the bag goes back onto the body and is never opened.
TEST_F(BagTableTest, ADeathInTheFlightStopsItAndTheBagGoesBackUnopened) {
    int placed = 0;
    const Subscription counting =
        NPCBaggageInteractable::OnPlaceBaggage.Subscribe([&](NPCBaggageInteractable&) { ++placed; });
    NPCBaggage::OnReachCheckZoneWithBaggage.Raise(*_npc, false);
    RunFor(Flight() * 0.4f);
    const float atDeath = FromTable();
    // At 0.4 of the flight the bag must still be clearly short of the table, or stopping it would
    // prove nothing.
    ASSERT_GT(atDeath, 0.2f);
    _npc->Kill(false);
    // Left to fly on, it would be more than halfway to the table by now.
    float nearest = atDeath;
    // The nearest distance over the 30 frames is kept, because the last frame alone would miss a
    // bag that flew closer and then returned.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        nearest = std::min(nearest, FromTable());
    }
    EXPECT_GE(nearest, atDeath - 0.01f);
    // A whole further flight passes, so a landing that was merely delayed would still be counted.
    RunFor(Flight());
    EXPECT_EQ(placed, 0);
    EXPECT_EQ(Bag().Parent(), &_npc->MeshHandler().Back());
    EXPECT_FALSE(_table->ActiveNPC());
}

} // namespace
} // namespace sequora

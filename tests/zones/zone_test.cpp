/*
 * Tests what zones have in common: taking in an inspected NPC, holding a place for it, freeing
 * that place at death and reporting how full they are. Decisions and deaths are raised as static
 * events that reach every zone, and each zone works out for itself whether it is concerned. The
 * fixture keeps a camp and a second zone side by side, so a test can also see that the other one
 * stays as it was. The last test reads the same numbers from the signs.
 */
#include "engine/core/format.h"
#include "foundation/save/save_data.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "zones/zone.h"
#include "zones/zone_capacity_sign.h"
#include "zones/zone_settings.h"

#include <map>

namespace sequora {
namespace {

using namespace engine;
using testing::ElementsAre;

/// The base alone, as a zone of the given kind with its own places.
class PlainZone final : public Zone {
public:
    explicit PlainZone(ZoneTypes type) : Zone(type) {}

    // Makes places named Place0, Place1 and so on, one unit apart, and hands them over in SetUp.
    // Their animation is Sit, which can be told from the Stay that an NPC without a place gets.
    static PlainZone& Build(Object& object, ZoneTypes type, const ZoneSettingsSO& settings, int points) {
        PlainZone& zone = object.Add<PlainZone>(type);
        ZonePointsData places;
        for (int number = 0; number < points; ++number) {
            Object& point = object.AddChild(Format("Place{0}", number), {static_cast<float>(number), 0, 0});
            places.Points.push_back({.AnimationType = ZoneTargetPointAnimationType::Sit, .Point = point});
        }
        zone.SetUp(settings, std::move(places));
        return zone;
    }

    // Opens the places for writing, so a test can seat an NPC at a chosen number without a
    // decision.
    ZonePointsData& Places() { return _points; }
};

class ZoneBase : public SaveTest {
protected:
    // The size is set before the zones are made, as they are set up from these settings.
    ZoneBase() {
        settings.StartSize = 6;
        manager = NPCManager::Build(Object::Create("NPCManager"));
        camp = MakeZone(ZoneTypes::Camp, 6);
        sequora = MakeZone(ZoneTypes::Sequora, 6);
    }

    Handle<PlainZone> MakeZone(ZoneTypes type, int points) {
        return PlainZone::Build(Object::Create(std::string(EnumName(type))), type, settings, points);
    }
    NPC& Someone() { return manager->GenerateNPC(); }
    // Raised for every zone at once. The zone named in the event is the one that should act on it.
    static void Decide(NPC& npc, ZoneTypes zone) { NPC::OnInspection.Raise(npc, zone, false); }

    ZoneSettingsSO settings;
    Handle<NPCManager> manager;
    Handle<PlainZone> camp;
    Handle<PlainZone> sequora;
};

TEST_F(ZoneBase, OnlyTheZoneOfTheDecisionTakesTheNPCAndHoldsAPlaceFromThatMoment) {
    const Recorder capacity(Zone::OnUpdateCapacity);
    NPC& first = Someone();
    NPC& second = Someone();
    Decide(first, ZoneTypes::Camp);
    Decide(second, ZoneTypes::Camp);
    EXPECT_EQ(camp->Load(), 2);
    EXPECT_EQ(sequora->Load(), 0);
    EXPECT_EQ(first.Data().Location.Zone, ZoneTypes::Camp);
    EXPECT_NE(first.Data().Location.PointNumber, second.Data().Location.PointNumber)
        << "two decided before either arrives take two places";
    EXPECT_EQ(camp->Points().GetNPCOfPoint(first.Data().Location.PointNumber), &first);
    EXPECT_EQ(camp->Points().GetAnimationTypeForNPC(first), ZoneTargetPointAnimationType::Sit);
    // Each entry is the size and then the load. Exactly two entries also show that the other zone
    // reported nothing.
    EXPECT_THAT(capacity.Calls, ElementsAre(std::tuple(6, 1), std::tuple(6, 2)));
    EXPECT_EQ(camp->FreeSize(), 4);
    EXPECT_TRUE(camp->HasFreeSpace());
}

TEST_F(ZoneBase, APlaceIsDrawnEvenlyAmongTheFreeOnes) {
    std::vector<Handle<NPC>> holders;
    // With 0, 2 and 5 held, places 1, 3 and 4 stay free, and 600 draws should give each about 200.
    for (const int number : {0, 2, 5}) {
        NPC& holder = Someone();
        camp->Places().SetNPC(holder, number);
        holders.emplace_back(holder);
    }
    std::map<int, int> drawn;
    for (int draw = 0; draw < 600; ++draw) ++drawn[*camp->Points().GetRandomFreePoint(camp->Size())];
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& [number, count] : drawn) {
        EXPECT_TRUE(number == 1 || number == 3 || number == 4) << number;
        // The spread of such a count is about 11.5, the root of 600 × 1/3 × 2/3, so 45 is nearly
        // four times that and a fair draw hardly ever fails.
        EXPECT_NEAR(count, 200, 45) << number;
    }
    EXPECT_EQ(camp->Points().GetRandomNPC(), holders.front().Get()) << "the first occupant, not a random one";
}

TEST_F(ZoneBase, AFullZonePlacesNobodyAndASizeBeyondItsPlacesCountsOnlyThePlaces) {
    // Nine is more than the two places built next, so the zone must count itself full at 2 and not
    // at 9.
    settings.StartSize = 9;
    const Handle<PlainZone> small = MakeZone(ZoneTypes::Elimination, 2);
    NPC& first = Someone();
    NPC& second = Someone();
    NPC& third = Someone();
    Decide(first, ZoneTypes::Elimination);
    Decide(second, ZoneTypes::Elimination);
    EXPECT_EQ(small->Load(), 2);
    Decide(third, ZoneTypes::Elimination);
    EXPECT_EQ(small->Load(), 2);
    // A refused NPC keeps the location it had, here the queue.
    EXPECT_EQ(third.Data().Location.Zone, ZoneTypes::Queue) << "nobody is placed on a place that is held";
    // With each place held, the draw gives an empty result, so callers have to check it before
    // use.
    EXPECT_FALSE(small->Points().GetRandomFreePoint(small->Size()));
}

TEST_F(ZoneBase, EveryDeathFreesItsPlaceAndEveryZoneSaysHowFullItIs) {
    NPC& resident = Someone();
    NPC& passerby = Someone();
    Decide(resident, ZoneTypes::Sequora);
    // Starts listening after the decision, so only reports caused by deaths are counted.
    const Recorder capacity(Zone::OnUpdateCapacity);
    NPC::OnDeath.Raise(passerby);
    EXPECT_EQ(capacity.Count(), 2) << "once from each zone, though neither held the NPC";
    NPC::OnDeath.Raise(resident);
    EXPECT_EQ(sequora->Load(), 0);
    // For an NPC that holds no place the lookup falls back to the first point and to Stay, so a
    // result of Place0 does not prove that the NPC is there.
    EXPECT_EQ(&sequora->Points().GetPointOfNPC(resident), &sequora->Owner().Require("Place0"));
    EXPECT_EQ(sequora->Points().GetAnimationTypeForNPC(resident), ZoneTargetPointAnimationType::Stay);
}

TEST_F(ZoneBase, ASignCountsAZonesPeopleAgainstItsPlacesAndTheChambersCountsEveryDeath) {
    ZoneCapacitySign& places = ZoneCapacitySign::Build(Object::Create("CampSign"), *camp, "ZoneInfo_Camp");
    ZoneCapacitySign& deaths =
        ZoneCapacitySign::BuildEliminated(Object::Create("EliminationSign"), *sequora, "ZoneInfo_Elimination");
    // The count of 4 is published before the signs are read, so the second sign starts from the
    // saved total.
    Data().Elimination.Eliminated = 4;
    PublishSave();
    EXPECT_EQ(places.CountText(), "0/6");
    EXPECT_EQ(deaths.CountText(), "4");
    NPC& resident = Someone();
    Decide(resident, ZoneTypes::Camp);
    EXPECT_EQ(places.CountText(), "1/6");
    // Dying in the camp lowers the camp's sign from 1 to 0 and raises the other from 4 to 5,
    // although that one was built on a different zone.
    resident.Kill(false);
    EXPECT_EQ(places.CountText(), "0/6");
    EXPECT_EQ(deaths.CountText(), "5") << "whoever dies, wherever";
}

} // namespace
} // namespace sequora

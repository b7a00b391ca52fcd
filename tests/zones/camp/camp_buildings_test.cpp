/*
 * Runs the camp's buildings and the pen's upgrade station against a save record and the shipped
 * settings, largely by opening a station's panel, pressing its buttons and reading back its texts.
 * The fixture builds the scene for each test and publishes the record; a test then changes the
 * record, publishes again where a building has to take the change in, and compares panel, record
 * and events. Occupants enter either as loaded NPCs put on a chosen place, or as newcomers decided
 * at the check point, for whom the camp picks the place.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "foundation/save/save_data.h"
#include "monetization/iap.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/kit/theme.h"
#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_energy_generator.h"
#include "zones/camp/camp_house_resource_ui.h"
#include "zones/camp/camp_info_reward_sign.h"
#include "zones/camp/camp_info_sign.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/sequora/sequora_upgrade_zone.h"
#include "zones/sequora/sequora_zone.h"

#include <map>
#include <set>

namespace sequora {
namespace {

using namespace engine;

// Three houses of five places give the camp 15 points, numbered 0 to 14 house by house: place 2 of
// house 1 is point 1 * 5 + 2 = 7. Tests rely on this numbering when they put an occupant on a
// place.
constexpr int Houses = 3;
// One more than the four beds of a house at its top level, so each house keeps a place that no
// newcomer may take.
constexpr int PlacesPerHouse = 5;

/// The camp with its three stores, three houses of five places, the generator, the boards and the refill, on the
/// shipped settings.
class CampBuildings : public SaveTest {
protected:
    // The order follows the dependencies: the camp takes the houses, the stores and the entrance,
    // the pen takes its upgrade station, and the generator and both boards take the camp. The
    // record is filled in first and published last, when everything that should receive it exists.
    // The day matters too: on day 2 the information board would still be closed.
    CampBuildings() {
        Data().Tutorial.IsCompleted = true;
        Data().Day.Number = 4;
        Data().Resources.Resources[ResourceTypes::SoftCurrency] = 1000;
        manager = NPCManager::Build(Object::Create("NPCManager"));
        entrance = DecontaminationRoom::Build(Object::Create("Decontamination"));
        std::vector<Handle<Object>> points;
        std::vector<Handle<CampLivingHouse>> houses;
        for (int house = 0; house < Houses; ++house) {
            std::vector<Handle<Object>> places, beds, spots;
            for (int place = 0; place < PlacesPerHouse; ++place) {
                // A place and its bed share their x and differ in z, so a position tells whose bed
                // it is. In house 1, place 3 is at (13, 0, 0) and bed 3 at (13, 0, -2). Houses
                // start 10 apart and use offsets 0 to 4, so they do not overlap.
                places.push_back(Spot(Format("House{0}Point{1}", house, place), house, place, 0));
                beds.push_back(Spot(Format("House{0}Bed{1}", house, place), house, place, -2));
            }
            // Four pose spots serve five places, so with one occupant to a pose a full house
            // cannot put everybody into one at once.
            for (int spot = 0; spot < 4; ++spot)
                spots.push_back(Spot(Format("House{0}Pose{1}", house, spot), house, spot, 2));
            // Appending house by house is what makes a point's index equal house * PlacesPerHouse
            // + place.
            points.insert(points.end(), places.begin(), places.end());
            houses.push_back(CampLivingHouse::Build(Object::Create(Format("House{0}", house)),
                                                    CampLivingHouseSettingsSO::Load(house), places, beds, spots));
        }
        // The local list hides the member of the same name, and is still the one handed to the
        // camp below.
        this->houses = houses;
        // Store() indexes this list by the enumerator's value, so the stores must be built in the
        // order of CampResourceTypes.
        for (const CampResourceTypes type : {CampResourceTypes::Aid, CampResourceTypes::Food, CampResourceTypes::Water})
            stores.push_back(CampResourceHouse::Build(Object::Create(Format("Store{0}", type)),
                                                      CampHouseResourceSettingsSO::Load(type)));
        camp = CampZone::Build(Object::Create("CampZone"), points, Object::Create("CampClosed"), *entrance,
                               {.Houses = houses, .Stores = stores});
        penUpgrade = SequoraUpgradeZone::Build(Object::Create("PenUpgrade"));
        pen = SequoraZone::Build(Object::Create("SequoraZone"), {Object::Create("PenPlace")}, *penUpgrade);
        generator = CampEnergyGenerator::Build(Object::Create("Generator"), *camp);
        refill = CampAutoResourceHandler::Build(Object::Create("Refill"), {Object::Create("OfficerSpot")});
        board = CampInfoSign::Build(Object::Create("InfoBoard"), *camp);
        rewards = CampInfoRewardSign::Build(Object::Create("RewardBoard"), *camp);
        PublishSave();
        RunFrames(2);
    }

    static Handle<Object> Spot(std::string name, int house, int place, float z) {
        Object& spot = Object::Create(std::move(name));
        spot.SetPosition({house * 10.0f + place, 0, z});
        return spot;
    }

    CampResourceHouse& Store(CampResourceTypes type) { return *stores[static_cast<int>(type)]; }

    /// An occupant on that camp place, in that condition.
    NPC& Occupant(int place, NPCCampConditionTypes condition = NPCCampConditionTypes::Healthy) {
        // Place and condition are set before the raise, so that listeners already find them on the
        // NPC, as after a real load. This path skips the check point and the camp's own choice of
        // a place, which lets a test decide where the occupant stands.
        NPC& npc = Healthy();
        npc.SetLocation(ZoneTypes::Camp, place);
        npc.Data().CampState.Condition = condition;
        NPCManager::OnLoadNPC.Raise(npc, npc.Data().Location);
        return npc;
    }

    NPC& Healthy() {
        NPC& npc = manager->GenerateNPC();
        HealthStatusData health;
        health.Status = NPCHealthStatusTypes::Healthy;
        npc.SetHealth(health);
        return npc;
    }

    /// Opens a station, and returns its panel.
    static Object& Open(MiniGame& station, std::string_view panel) {
        // Entering is what opens the panel, so the search by name has to come second. A refused
        // entry is reported here but does not stop the helper.
        EXPECT_TRUE(station.TryToEnterMiniGame());
        return *World::Current().FindObject(panel);
    }
    static void Press(Object& panel, std::string_view button) { panel.Require(button).Get<Button>()->Click(); }
    /// "Button/Price" finds the price within the button.
    static std::string TextOf(Object& panel, std::string_view name) {
        Object* part = &panel;
        // Each pass descends by one part of the path. For "CampBuyAllButton/Price" the first pass
        // takes characters 0 to 15 and moves start to 17; the second finds no slash, so end
        // becomes the length, 22, and start becomes 23, which ends the loop. A name without a
        // slash takes one pass.
        for (std::size_t start = 0; start <= name.size();) {
            const std::size_t end = std::min(name.find('/', start), name.size());
            part = &part->Require(name.substr(start, end - start));
            start = end + 1;
        }
        return part->Get<Text>()->GetText();
    }
    static bool IsUsable(Object& panel, std::string_view button) {
        return panel.Require(button).Get<Button>()->IsInteractable();
    }
    static int Money() { return Data().Resources.Resources[ResourceTypes::SoftCurrency]; }

    Handle<NPCManager> manager;
    Handle<DecontaminationRoom> entrance;
    std::vector<Handle<CampLivingHouse>> houses;
    std::vector<Handle<CampResourceHouse>> stores;
    Handle<CampZone> camp;
    Handle<SequoraZone> pen;
    Handle<SequoraUpgradeZone> penUpgrade;
    Handle<CampEnergyGenerator> generator;
    Handle<CampAutoResourceHandler> refill;
    Handle<CampInfoSign> board;
    Handle<CampInfoRewardSign> rewards;
};

TEST_F(CampBuildings, AStorePanelPricesAUnitAFillAndTheNextLevelAndEachPurchaseLandsInTheRecord) {
    // Written without publishing: the panel takes these values from the record when it opens.
    // Level 1 in the record reads as "Level: 2" because the display counts from one.
    Data().Camp.Resources[CampResourceTypes::Food] = {.Level = 1, .Amount = 4};
    Occupant(0);
    Occupant(1);
    Object& panel = Open(Store(CampResourceTypes::Food), "CampHouseResourceUI");
    // Level 1 holds 9; the fill is 5 units at 4.
    EXPECT_EQ(TextOf(panel, "Level"), "Level: 2");
    // One unit of food for each of the two occupants above.
    EXPECT_EQ(TextOf(panel, "Line1"), "Needed: 2 / night");
    EXPECT_EQ(TextOf(panel, "CampBuyAllButton/Price"), "20$");
    EXPECT_EQ(TextOf(panel, "UpgradePrice"), "200$");

    const Recorder bought(CampResourceHouse::OnBuyCampResource);
    Press(panel, "CampBuyOneButton");
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Food), 5);
    EXPECT_EQ(Money(), 996);
    EXPECT_EQ(TextOf(panel, "CampBuyAllButton/Price"), "16$") << "the fill is priced anew at once";
    // The fill counts as one purchase: four units at 4 take the money from 996 to 980, while the
    // event count rises by one.
    Press(panel, "CampBuyAllButton");
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Food), 9);
    EXPECT_EQ(Money(), 980);
    EXPECT_EQ(bought.Count(), 2);
    // A full store offers nothing, and its stock reads as full even though it is short of no need.
    EXPECT_FALSE(IsUsable(panel, "CampBuyOneButton"));
    EXPECT_EQ(TextOf(panel, "CampBuyOneButton/Price"), "---");
    EXPECT_EQ(TextOf(panel, "Line0"), Format("In stock: <color={0}>9</color> / 9", kit::theme::Good.ToHex()));

    const Recorder upgraded(CampResourceHouse::OnUpgradeCampResource);
    Press(panel, "CampUpgradeButton");
    EXPECT_EQ(Data().Camp.GetResourceLevel(CampResourceTypes::Food), 2);
    EXPECT_EQ(Money(), 780);
    EXPECT_EQ(upgraded.Count(), 1);
    EXPECT_TRUE(IsUsable(panel, "CampBuyOneButton")) << "the new level has room for three more";
    // A new game draws 16 units. Food began this test at level 1, which adds one, and the upgrade
    // to level 2 adds another, so the load just reaches the 18 available.
    EXPECT_EQ(generator->Counter().GetText(), "18/18") << "the level draws a unit";
}

TEST_F(CampBuildings, WhatTheWalletCannotCoverChangesNothingAndAsksForSoftCurrency) {
    // A unit of aid costs 12, so 3 covers neither purchase. Both buttons still respond to a press,
    // and each refusal raises the event once while stock, level and money stay as they were.
    Data().Resources.Resources[ResourceTypes::SoftCurrency] = 3;
    const Recorder short_(CampResourceHouse::OnNotEnoughCurrency);
    Object& panel = Open(Store(CampResourceTypes::Aid), "CampHouseResourceUI");
    Press(panel, "CampBuyOneButton");
    Press(panel, "CampUpgradeButton");
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Aid), 0);
    EXPECT_EQ(Data().Camp.GetResourceLevel(CampResourceTypes::Aid), 0);
    EXPECT_EQ(Money(), 3);
    ASSERT_EQ(short_.Count(), 2);
    EXPECT_EQ(std::get<0>(short_.Calls[0]), ResourceTypes::SoftCurrency);
}

TEST_F(CampBuildings, WithoutSpareEnergyEveryUpgradeIsLockedBelowTheTopButTheGeneratorsOwn) {
    // New game: 12 + the pen's 4 = 16 of 18. Two levels leave nothing to spare.
    Data().Camp.Resources[CampResourceTypes::Water].Level = 3;
    // Living houses draw energy as the stores do. Three levels of water and one on each of two
    // houses add 5 to the 16 of a new game, which makes 21 against 18.
    Data().Camp.LivingHouses[0].Level = 1;
    Data().Camp.LivingHouses[1].Level = 1;
    PublishSave();
    EXPECT_EQ(Data().Camp.GetGeneratorLoad(Data()), 21);
    EXPECT_FALSE(Data().Camp.IsEnoughGeneratorEnergy(Data()));

    Object& food = Open(Store(CampResourceTypes::Food), "CampHouseResourceUI");
    EXPECT_FALSE(IsUsable(food, "CampUpgradeButton"));
    EXPECT_TRUE(food.Require("EnergyLock").IsActiveSelf());
    EXPECT_TRUE(IsUsable(food, "CampBuyOneButton")) << "supplies need no energy";
    // The two frames let the closing take effect before the next station is entered. The water
    // store's panel has the same name as this one, so a panel left over could be mistaken for it
    // in the search by name.
    Press(food, "CampPanelClose");
    RunFrames(2);

    const Recorder atTop(CampHouseResourceUI::OnUpgradeCampResourceToMax);
    // Water at level 3 is at its top. Opening its panel is enough to raise the event, with no
    // purchase made, so the recorder has to exist before the panel does.
    Object& water = Open(Store(CampResourceTypes::Water), "CampHouseResourceUI");
    EXPECT_FALSE(water.Require("EnergyLock").IsActiveSelf()) << "at the top there is nothing to lock";
    EXPECT_EQ(TextOf(water, "UpgradePrice"), "---");
    EXPECT_EQ(atTop.Count(), 1);
    Press(water, "CampPanelClose");
    RunFrames(2);

    Object& house = Open(*houses[2], "CampLivingHouseUI");
    EXPECT_FALSE(IsUsable(house, "CampUpgradeButton"));
    Press(house, "CampPanelClose");
    RunFrames(2);

    // The generator stays open to upgrades under overload, since it is the upgrade that adds
    // energy. One step raises its size from 18 to 19, which still does not cover the load of 21.
    Object& power = Open(*generator, "CampGeneratorUI");
    EXPECT_TRUE(IsUsable(power, "CampUpgradeButton"));
    Press(power, "CampUpgradeButton");
    EXPECT_EQ(Data().Camp.EnergyGeneratorSize, 19);
    EXPECT_EQ(generator->Counter().GetText(), "21/19");
}

TEST_F(CampBuildings, AHouseLevelPutsUpABedAndGrowsTheCampByAPlace) {
    Object& panel = Open(*houses[1], "CampLivingHouseUI");
    // A house has two beds plus one for each level, so the camp starts with 3 * 2 = 6 places and
    // grows to 7 and then 8. The bed anchors count from zero: the third bed, put up by the first
    // upgrade, is House1Bed2.
    EXPECT_EQ(TextOf(panel, "Line0"), "Beds: 2");
    const Recorder grown(CampLivingHouse::OnUpgradeCampLiving);
    Press(panel, "CampUpgradeButton");
    EXPECT_EQ(grown.Count(), 1);
    EXPECT_EQ(Data().Camp.GetLivingLevel(1), 1);
    EXPECT_EQ(camp->Size(), 7);
    EXPECT_EQ(TextOf(panel, "Line0"), "Beds: 3");
    EXPECT_EQ(TextOf(panel, "UpgradePrice"), "350$");
    EXPECT_TRUE(Data().HowToExpandCampTutorial);
    EXPECT_TRUE(World::Current().FindObject("House1Bed2")->Require("Bed").IsActiveSelf());
    EXPECT_FALSE(World::Current().FindObject("House1Bed3")->Require("Bed").IsActiveSelf());
    const Recorder atTop(CampLivingHouse::OnUpgradeCampHouseToMax);
    Press(panel, "CampUpgradeButton");
    EXPECT_EQ(camp->Size(), 8);
    EXPECT_EQ(TextOf(panel, "UpgradePrice"), "---") << "two levels are the house's top";
    EXPECT_EQ(atTop.Count(), 1);
}

TEST_F(CampBuildings, NewcomersGoOnlyToPlacesWithABed) {
    // House 0 at level 2 has four beds; the others two each: 8 places, whichever house was upgraded.
    Data().Camp.LivingHouses[0].Level = 2;
    PublishSave();
    // These NPCs pass through the check point, so the camp itself picks their places. Eight
    // arrivals fill the eight beds exactly; giving away one place without a bed would show twice
    // below, as a busy point where no bed stands and as a bed left free.
    for (int round = 0; round < 8; ++round) {
        NPC& npc = Healthy();
        npc.SetLocation(ZoneTypes::Check, 0);
        npc.OnInspectionCompleted(ZoneTypes::Camp);
    }
    EXPECT_EQ(camp->Load(), 8);
    for (int house = 0; house < Houses; ++house)
        for (int place = 0; place < PlacesPerHouse; ++place) {
            // Busy points must be 0 to 3 in house 0, 5 and 6 in house 1, and 10 and 11 in house 2.
            // The other seven stay free.
            const bool hasBed = place < (house == 0 ? 4 : 2);
            EXPECT_EQ(camp->Points().IsPointBusy(house * PlacesPerHouse + place), hasBed) << house << " " << place;
        }
    EXPECT_FALSE(camp->HasFreeSpace());
}

TEST_F(CampBuildings, EachOccupantOfAHouseTakesAPoseOfItsOwnAndSleepsOnItsOwnBed) {
    std::vector<Handle<NPC>> people;
    for (int place = 0; place < PlacesPerHouse; ++place) people.push_back(Occupant(place));
    // The arrangement may come out differently on each call, so a single pass would prove little.
    // Twelve give a clash more chances to show.
    for (int night = 0; night < 12; ++night) {
        camp->UpdateNPCAnimationStates();
        // Inserting a pair that is already there reports false, which replaces comparing every two
        // occupants. Height is not part of the pair, so someone lying above a person on the same x
        // and z counts as a clash too.
        std::set<std::pair<float, float>> spots;
        for (int place = 0; place < PlacesPerHouse; ++place) {
            const Vec3 at = people[place]->Owner().Position();
            EXPECT_TRUE(spots.insert({at.x, at.z}).second) << "two occupants on one spot, night " << night;
            // A sleeper lies on the bed of its own place: the bed anchors stand 2 m behind the places.
            if (at.y > 0.4f) {
                // House 0 starts at x = 0, so on its own bed an occupant's x equals its place
                // number.
                EXPECT_EQ(at.x, static_cast<float>(place)) << "night " << night;
            }
        }
    }
}

TEST_F(CampBuildings, ANewcomerTakesAPoseThatNobodyInItsHouseHolds) {
    // Level 2 gives house 0 four beds, so place 3, which the newcomer gets, has one.
    Data().Camp.LivingHouses[0].Level = 2;
    PublishSave();
    std::vector<Handle<NPC>> people;
    for (int place = 0; place < 3; ++place) people.push_back(Occupant(place));
    for (int night = 0; night < 12; ++night) {
        camp->UpdateNPCAnimationStates();
        NPC& newcomer = Occupant(3);
        // The arrival is announced by hand instead of being walked. The 0.6 s that follow give the
        // newcomer time to settle into its pose.
        NPC::OnReachDestinationEvent.Raise(newcomer, NPCNavigationTarget::Camp);
        RunFor(0.6f);
        const Vec3 place = World::Current().FindObject("House0Point3")->Position();
        EXPECT_GT(glm::length(newcomer.Owner().Position() - place), 0.3f) << "it went from its place into a pose";
        for (const Handle<NPC>& other : people) {
            const Vec3 gap = other->Owner().Position() - newcomer.Owner().Position();
            EXPECT_GT(glm::length(gap), 0.3f) << "night " << night;
        }
        // Clears place 3 for the newcomer of the next round; the frame lets the removal take
        // effect first.
        newcomer.Kill(false);
        RunFrames(1);
    }
}

TEST_F(CampBuildings, TheRefillTopsUpEachStoreAsFarAsTheMoneyGoesWhenThePlayerLiesDown) {
    Data().IAP.AutoResourceCampMode = true;
    Data().Camp.Resources[CampResourceTypes::Aid].Amount = 2;
    Data().Camp.Resources[CampResourceTypes::Food].Amount = 6;
    const Recorder refilled(CampAutoResourceHandler::OnBuyCampResource);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Aid), 6);
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Food), 6);
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Water), 6);
    // At level 0 a store holds 6. Aid takes 4 units at 12, food is full already and water takes 6
    // at 3, so 66 is spent and 934 is left. The whole refill raises one event, however many stores
    // it fills.
    EXPECT_EQ(Money(), 1000 - 4 * 12 - 6 * 3);
    EXPECT_EQ(refilled.Count(), 1);

    // Money for three units of aid and no more: the later stores still try, and fail without effect.
    Data().Camp.Resources[CampResourceTypes::Aid].Amount = 0;
    Data().Camp.Resources[CampResourceTypes::Water].Amount = 0;
    // 36 pays for three units of aid at 12. The result also fixes the order: if water came first
    // it would take 18, and the rest would buy a single unit of aid.
    Data().Resources.Resources[ResourceTypes::SoftCurrency] = 36;
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Aid), 3);
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Water), 0);
    EXPECT_EQ(Money(), 0);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    EXPECT_EQ(refilled.Count(), 2) << "only the bed refills";

    // The switch is looked up when the sleep starts, so turning it off works without publishing
    // the record.
    Data().IAP.AutoResourceCampMode = false;
    MiniGame::OnStartMiniGame.Raise(MiniGames::Sleep);
    EXPECT_EQ(refilled.Count(), 2);
}

TEST_F(CampBuildings, TheOfficerDoesAtEachSpotWhatHeDoesThere) {
    std::vector<Handle<Object>> spots;
    for (int number = 0; number < 3; ++number) {
        Object& spot = Object::Create(Format("Spot{0}", number));
        // The spots stand 3 apart, so a position within 0.01 identifies one of them. Each has a
        // yaw of its own, which shows whether the officer takes on the spot's rotation as well.
        spot.SetPose({number * 3.0f, 0, -1}, FromEuler({0, number * 40.0f, 0}));
        spots.emplace_back(spot);
    }
    CampAutoResourceHandler& officers = CampAutoResourceHandler::Build(Object::Create("Officers"), spots);
    Data().IAP.AutoResourceCampMode = true;
    PublishSave();
    RunFrames(1);
    // The fixture has already built a handler of its own. Searching below the owner of the second
    // one keeps the fixture's officer out of this test.
    const Object& figure = officers.Owner().Require("SupplyOfficer").Require("Officer");
    const Animator& animator = *figure.Get<Animator>();
    // Each showing draws a spot; the same spot always brings the same idle.
    std::map<int, std::string> idles;
    // The first pass uses the showing that the publish brought about; each later one asks for a
    // new draw. The loop ends early once all three spots have been seen. With even and independent
    // draws, forty would miss a spot about three times in ten million.
    for (int showing = 0; showing < 40 && idles.size() < spots.size(); ++showing) {
        if (showing > 0) IAP::OnBuyCampAutoResources.Raise();
        RunFrames(2);
        const auto at = std::ranges::find_if(
            spots, [&](const Handle<Object>& spot) { return Distance(spot->Position(), figure.Position()) < 0.01f; });
        ASSERT_NE(at, spots.end()) << "he stands at no spot";
        const int number = static_cast<int>(at - spots.begin());
        EXPECT_NEAR(figure.Euler().y, number * 40.0f, 0.1f);
        // An entry that exists is kept by emplace, so idle refers to the state first seen at this
        // spot and later visits are compared with it.
        const auto [idle, isNew] = idles.emplace(number, animator.StateName());
        EXPECT_EQ(idle->second, animator.StateName()) << "spot " << number;
    }
    ASSERT_EQ(idles.size(), spots.size()) << "forty draws never took him to every spot";
    std::set<std::string> different;
    for (const auto& [number, idle] : idles) different.insert(idle);
    EXPECT_EQ(different.size(), spots.size()) << "each spot has an idle of its own";
}

TEST_F(CampBuildings, TheBoardsReadTheCampsSuppliesAndTheNextConvoy) {
    Occupant(0, NPCCampConditionTypes::Sick);
    Occupant(1);
    Occupant(5);
    Occupant(6, NPCCampConditionTypes::Happy);
    Data().Camp.Resources[CampResourceTypes::Water].Amount = 4;
    Data().Camp.Resources[CampResourceTypes::Food].Amount = 6;
    // The stock was written straight into the record, so the board is told to read it again.
    board->UpdateInfo();
    const auto coloured = [](Color color, int amount) {
        return Format("<color={0}>{1}</color>/6", color.ToHex(), amount);
    };
    // The board lists water, food and aid, the reverse of the order in which the fixture keeps the
    // stores.
    EXPECT_EQ(board->Counter(0).GetText(), coloured(kit::theme::Ink, 4)) << "water covers the night with room to spare";
    EXPECT_EQ(board->Counter(1).GetText(), coloured(kit::theme::Good, 6)) << "food is full";
    EXPECT_EQ(board->Counter(2).GetText(), coloured(kit::theme::Bad, 0)) << "the sick one has no aid";
    EXPECT_TRUE(board->IsWarning());
    // Four occupants in two houses are counted together; the two healthy ones make up the middle
    // figure.
    EXPECT_EQ(board->ConditionCount(0).GetText(), "1");
    EXPECT_EQ(board->ConditionCount(1).GetText(), "2");
    EXPECT_EQ(board->ConditionCount(2).GetText(), "1");
    EXPECT_TRUE(Store(CampResourceTypes::Aid).IsWarningShown());
    EXPECT_FALSE(Store(CampResourceTypes::Water).IsWarningShown()) << "the water store is never marked";

    // The shipped schedule sends a convoy on the night to day 6: on day 5 it leaves tonight, on day 4 in two days.
    rewards->UpdateValues(5);
    EXPECT_EQ(rewards->EvacuationDaysText().GetText(), "Convoy tonight");
    rewards->UpdateValues(4);
    EXPECT_EQ(rewards->EvacuationDaysText().GetText(), "Next convoy in: 2 days");
    EXPECT_EQ(rewards->EnoughPeopleText().GetText(), "Enough people");
}

TEST_F(CampBuildings, TheInformationBoardStaysBlankUntilTheCampOpens) {
    Data().Day.Number = 2;
    // The fixture has already published day 4, so the earlier day has to be published again to
    // close the board. The event then opens it while the day stays at 2.
    PublishSave();
    EXPECT_FALSE(board->IsOpen());
    CampZone::OnFirstCampTutorial.Raise({});
    EXPECT_TRUE(board->IsOpen());
}

TEST_F(CampBuildings, AStoreIsMarkedAsSoonAsASickOccupantArrivesWithoutAid) {
    // An empty aid store is no shortage as long as nobody is sick.
    EXPECT_FALSE(Store(CampResourceTypes::Aid).IsWarningShown());
    Occupant(0, NPCCampConditionTypes::Sick);
    // The object names come from the fixture, which formats the type into them. No refresh is
    // requested here: the occupant's load event alone has to put the mark up.
    EXPECT_TRUE(World::Current().FindObject("StoreAid")->Require("Attention").IsActiveSelf());
    EXPECT_FALSE(World::Current().FindObject("StoreWater")->Require("Attention").IsActiveSelf());
}

TEST_F(CampBuildings, ThePenGrowsAPlaceAtATimeUpToItsLargestSize) {
    Data().Resources.Resources[ResourceTypes::SoftCurrency] = 5000;
    // The shipped pen runs from 4 to 10 places; at 5 it stands at level 2 and offers the second price.
    Data().Sequora.Size = 5;
    // The pen hands the station its record as it loads.
    PublishSave();
    Object& panel = Open(*penUpgrade, "SequoraUpgradeUI");
    EXPECT_EQ(TextOf(panel, "Level"), "Level: 2");
    EXPECT_EQ(TextOf(panel, "UpgradePrice"), "250$");
    const Recorder grown(SequoraUpgradeZone::OnUpgradeSequoraZone);
    const Recorder atTop(SequoraUpgradeZone::OnUpgradeSequoraToMax);
    // Places in the pen count towards the load, 4 of them in the 16 of a new game. Growing to 10
    // would pass the usual 18 units and lock the button, so the generator is raised first and told
    // to read the record.
    Data().Camp.EnergyGeneratorLevel = 19;
    generator->UpdateData(Data());
    // All five presses go to the same open panel, which has to move on to the next price by
    // itself. The prices add up to 3300, which leaves 1700 of the 5000.
    for (int size = 6; size <= 10; ++size) Press(panel, "CampUpgradeButton");
    EXPECT_EQ(Data().Sequora.Size, 10);
    EXPECT_EQ(grown.Count(), 5);
    EXPECT_EQ(atTop.Count(), 1) << "the step that reaches the top shows the top at once";
    EXPECT_EQ(TextOf(panel, "Line0"), "Places: 10");
    EXPECT_EQ(TextOf(panel, "UpgradePrice"), "---");
    EXPECT_FALSE(IsUsable(panel, "CampUpgradeButton"));
    EXPECT_EQ(pen->Size(), 10) << "the pen takes the place at once";
    EXPECT_EQ(Money(), 5000 - 250 - 400 - 600 - 850 - 1200) << "each step at its own price";
}

} // namespace
} // namespace sequora

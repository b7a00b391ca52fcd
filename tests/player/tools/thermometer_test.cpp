/*
 * Checks the thermometer from press to reading, with its readout, the symptoms it finds, the money
 * these pay and the models bought for it. The fixture publishes a save with the basic model chosen
 * and takes the tool in hand; tests then aim, press, let time run and release, in that order.
 * View, button, station and shop events are raised by hand, so each condition can be broken alone.
 * A reading ends up in the NPC's health, while its progress is followed through the handler's
 * events.
 */
#include "economy/shop/shop_upgrade_panel.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "foundation/save/save_data.h"
#include "npc/health/npc_health.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/interaction/interaction_handler.h"
#include "player/stations/mini_game.h"
#include "player/tools/thermometer_rig.h"
#include "player/tools/thermometer_ui.h"
#include "player/tools/thermometers_handler.h"
#include "player/tools/tools_inventory.h"
#include "player/vision/vision.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "support/scene_points.h"

namespace sequora {
namespace {

using namespace engine;
using enum SymptomTypes;

/// Counts the symptoms found.
struct Found {
    int Count = 0;
    // The callback holds this object's address, so it must stay where it was declared and not be
    // copied or moved. Declared inside a test, it counts from that point on.
    Subscription Listening = SymptomObject::OnSuccessDetection.Subscribe([this](SymptomObject&) { ++Count; });
};

/// The thermometer in hand with its readout, and the day's first queue at the gate. The vision's reports are raised
/// by hand.
class ThermometerTest : public SaveTest {
protected:
    ThermometerTest() {
        _manager = BuildQueue();

        // Basic is model 0 and Elite model 1; the shop record uses the same numbers.
        _thermometer = BuildThermometer({"Basic", "Elite"});
        _inventory = ToolsInventory::Build(Object::Create("Inventory"), {*_thermometer});
        _ui = ThermometerUI::Build(Object::Create("ThermometerUI"));

        Data().Tools.OpenTool(ToolTypes::Thermometer);
        Data().Shop.Thermometers.SetIsOpenForModel(0, true);
        Data().Shop.Thermometers.ChoosenModel = 0;
        PublishSave();
        RunFrames();
        // Comes last, since the inventory can only hand out a tool that the published record has
        // opened.
        _inventory->OnChangeTool(ToolTypes::Thermometer);
    }

    NPC& Live(int index) const { return *_manager->LiveNPCs().at(index); }
    // Gives an NPC of the queue a set of symptoms and brings it to the check. The health is
    // replaced first, because reaching the zone is what acts on the symptoms, such as the pointer
    // at a first fever.
    NPC& WithSymptoms(int index, std::vector<SymptomTypes> kinds) const {
        NPC& npc = Live(index);
        HealthStatusData health{.Status = NPCHealthStatusTypes::Suspicious};
        health.FillSimptoms(std::move(kinds));
        npc.SetHealth(health);
        npc.Health().OnReachCheckZone();
        return npc;
    }
    /// The ray meets the NPC within reach, as the vision reports it.
    static void Aim(NPC& npc, float distance = 1) {
        // Both reports are needed: one says who is seen, the other how far away, and the default
        // of 1 is within reach.
        Vision::OnUpdateVisionNPC.Raise(&npc);
        Vision::OnUpdateStencilDistance.Raise(distance);
    }
    static void Press() { InteractionHandler::OnStartAction.Raise(InteractionTypes::MeasureTemperature); }
    static void Release() { InteractionHandler::OnReleaseAction.Raise(InteractionTypes::MeasureTemperature); }
    // Seconds one reading takes at level 0, so a run a little longer completes it and one a little
    // shorter does not.
    float Speed() const { return _thermometer->Config().GetSpeed(0); }
    std::string Readout() const { return _ui->Owner().Require("TemperatureText").Get<Text>()->GetText(); }

    Handle<NPCManager> _manager;
    Handle<ThermometersHandler> _thermometer;
    Handle<ToolsInventory> _inventory;
    Handle<ThermometerUI> _ui;
};

TEST_F(ThermometerTest, AHealthyReadingClimbsFromTheStartToANormalTemperatureAndFindsNothing) {
    NPC& npc = Live(2);
    ASSERT_TRUE(npc.IsHealthy());
    // The three numbers are the gauge's fill, the progress and the temperature shown, in that
    // order.
    Recorder<float, float, float> updates(ThermometersHandler::OnUpdateMeasuring);
    Recorder<> finished(ThermometersHandler::OnFinishMeasuring);
    Found found;
    Aim(npc);
    Press();
    RunFor(Speed() + 0.1f);
    ASSERT_EQ(finished.Count(), 1);
    EXPECT_EQ(found.Count, 0);
    const float stored = npc.Health().MeasuredTemperature();
    EXPECT_GE(stored, 36.5f);
    EXPECT_LE(stored, 37);
    const auto& [firstFill, firstProgress, firstTemperature] = updates.Calls.front();
    EXPECT_LT(firstTemperature, 17) << "it starts from the room's 16 degrees";
    const auto& [fill, progress, temperature] = updates.Calls.back();
    // The last update must reach the end of the progress, or the gauge would stop short of the
    // final value.
    EXPECT_GE(progress, 1);
    EXPECT_GE(fill, 0.15f);
    EXPECT_LT(fill, 0.5f) << "the normal colour";
    // The readout rounds to one decimal, so the expected text is made from the same number in the
    // same way.
    EXPECT_EQ(Readout(), ToText(temperature, 1) + "°C");
    EXPECT_TRUE(_thermometer->IsReadyToMeasure()) << "the pose and the reading wait for the release";

    Release();
    RunFrames();
    // Dashes replace the number after the release, although the NPC keeps its stored temperature.
    EXPECT_EQ(Readout(), "--.-°C");
}

TEST_F(ThermometerTest, AFeverIsFoundAndPaidOnceAndDangerWinsOverADoubt) {
    struct Case {
        std::vector<SymptomTypes> Kinds;
        Vec2 Range;
        int Found;
    };
    const Case cases[] = {
        {{Suspicious_Temperature}, {37.5f, 39.5f}, 1},
        {{Suspicious_Temperature, Danger_Temperature}, {43, 58}, 2},
    };
    int index = 0;
    for (const Case& test : cases) {
        // Each case takes the next NPC of the queue, so nothing already found on the first affects
        // the second.
        NPC& npc = WithSymptoms(index++, test.Kinds);
        Found found;
        // Taken again for each case, as the money earned in the previous one stays.
        const int money = SaveSystem::Resources().Money();
        Aim(npc);
        Press();
        RunFor(Speed() + 0.1f);
        EXPECT_EQ(found.Count, test.Found);
        EXPECT_GT(SaveSystem::Resources().Money(), money) << "a found fever pays";
        EXPECT_GE(npc.Health().MeasuredTemperature(), test.Range.x);
        EXPECT_LE(npc.Health().MeasuredTemperature(), test.Range.y);
        Release();
        // Measuring again finds nothing new and pays nothing.
        const int paid = SaveSystem::Resources().Money();
        Press();
        RunFor(Speed() + 0.1f);
        Release();
        EXPECT_EQ(found.Count, test.Found);
        EXPECT_EQ(SaveSystem::Resources().Money(), paid);
    }
}

TEST_F(ThermometerTest, TheGamesFirstFeverIsPointedAtUntilItIsFoundAndNoneAfterIt) {
    int shown = 0;
    int cleared = 0;
    const Subscription showing = SymptomObject::OnShowPointer.Subscribe([&] { ++shown; });
    const Subscription clearing = SymptomObject::OnClearPointer.Subscribe([&] { ++cleared; });
    // Reaching the check with a fever already shows the pointer, before anyone aims at the NPC.
    NPC& first = WithSymptoms(0, {Suspicious_Temperature});
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(cleared, 0);
    Aim(first);
    Press();
    RunFor(Speed() + 0.1f);
    Release();
    EXPECT_EQ(cleared, 1) << "found, it needs no pointer";
    // This flag in the record is what keeps the pointer from coming back for the next NPC.
    EXPECT_TRUE(Data().FirstThermometerSymptomPointer);

    WithSymptoms(1, {Suspicious_Temperature});
    EXPECT_EQ(shown, 1) << "a player who has found one fever needs no guide to the next";
}

TEST_F(ThermometerTest, AReleaseALossOrAStationBeforeTheEndStoresNothing) {
    NPC& npc = WithSymptoms(0, {Suspicious_Temperature});
    Found found;
    // Starts a reading, breaks it 0.1 s before the end and waits 0.3 s more. An uninterrupted
    // reading would be done by then, so nothing found means that it was really dropped. It aims
    // anew each time, because some interruptions take the target or the distance away.
    const auto measureAndInterrupt = [&](const std::function<void()>& interrupt) {
        Aim(npc);
        Press();
        RunFor(Speed() - 0.1f);
        EXPECT_TRUE(_thermometer->IsMeasureActive());
        interrupt();
        RunFor(0.3f);
        EXPECT_FALSE(_thermometer->IsMeasureActive());
        EXPECT_EQ(Readout(), "--.-°C");
    };
    measureAndInterrupt(Release);
    measureAndInterrupt([] { Vision::OnLostStencilCapsule.Raise(); });
    // Beyond reach: at 1.6 the NPC is still seen but too far to measure.
    measureAndInterrupt([] { Vision::OnUpdateStencilDistance.Raise(1.6f); });
    measureAndInterrupt([] { MiniGame::OnStartMiniGame.Raise(MiniGames{}); });
    // The station must be left again, or the next reading could not start and its interruption
    // would prove nothing.
    MiniGame::OnExitMiniGame.Raise(MiniGames{});
    // Kept last, since it puts the thermometer away and no later reading could begin.
    measureAndInterrupt([&] { _inventory->OnChangeTool(ToolTypes::Scanner); });
    EXPECT_EQ(found.Count, 0);
    EXPECT_FALSE(npc.Health().IsTemperatureMeasured());
}

TEST_F(ThermometerTest, TheSameNPCReadsTheSameUntilAnotherIsMeasured) {
    NPC& first = Live(2);
    NPC& second = Live(1);
    const auto measure = [&](NPC& npc) {
        Aim(npc);
        Press();
        RunFor(Speed() + 0.1f);
        Release();
        return npc.Health().MeasuredTemperature();
    };
    const float reading = measure(first);
    // A look at nobody is put between the two readings; the same temperature must come back
    // without a new draw.
    Vision::OnUpdateVisionNPC.Raise(nullptr);
    EXPECT_FLOAT_EQ(measure(first), reading) << "looking away and back draws nothing new";
    measure(second);
    EXPECT_GT(first.Health().MeasuredTemperature(), 0);
    // Guards the test itself: if both NPCs shared one health record, measuring the second would
    // write over the first.
    EXPECT_NE(&second.Health().Data(), &first.Health().Data());
}

TEST_F(ThermometerTest, NothingStartsOutOfReachWithAnotherToolOrForAnotherAction) {
    NPC& npc = Live(0);
    Recorder<> started(ThermometersHandler::OnStartMeasuring);
    // The distance is the sole thing wrong here; the same press from 1 m starts a reading in the
    // other tests.
    Aim(npc, 1.5f);
    Press();
    EXPECT_EQ(started.Count(), 0) << "1.5 m is out of reach";
    Aim(npc);
    // NPC and distance are right now, but the action belongs to another tool and must be ignored.
    InteractionHandler::OnStartAction.Raise(InteractionTypes::CheckLungs);
    EXPECT_EQ(started.Count(), 0);
    // The readout has to be on at this point, or finding it off at the end would show nothing.
    ASSERT_TRUE(_ui->Owner().Get<Canvas>()->IsEnabled());
    // A kind that no handler serves here: the hands are empty, and the readout must go all the same.
    _inventory->OnChangeTool(ToolTypes::Scanner);
    Aim(npc);
    Press();
    EXPECT_EQ(started.Count(), 0);
    EXPECT_FALSE(_ui->Owner().Get<Canvas>()->IsEnabled()) << "the readout goes with the thermometer";
}

TEST_F(ThermometerTest, TheLevelPastTheTableUsesItsLastEntryAndAnUnchosenModelIsTheBasicOne) {
    const ThermometerSettingSO& basic = _thermometer->Settings().Models.front();
    // Levels outside the table are held to its ends: 99 reads the last entry and -1 the first.
    EXPECT_FLOAT_EQ(basic.GetSpeed(99), basic.Speed.back());
    EXPECT_FLOAT_EQ(basic.GetSpeed(-1), basic.Speed.front());
    for (const ThermometerSettingSO& model : _thermometer->Settings().Models) {
        // Eleven entries serve the levels 0 to 10.
        EXPECT_EQ(model.Speed.size(), 11u);
        EXPECT_LT(model.Speed.front(), 2) << "a later release is dropped by the button";
    }
    Data().Shop.Thermometers.ChoosenModel = ShopCategoryData::NoModel;
    PublishSave();
    RunFrames();
    _inventory->OnChangeTool(ToolTypes::Thermometer);
    // With no model chosen the number falls back to 0, so the hand still holds a usable
    // thermometer.
    EXPECT_EQ(_thermometer->ActiveToolNumber(), 0);
}

// The counter writes the chosen model and its level into the record and says so; the hand holds that model from then
// on, reading at its level, with no reload in between.
TEST_F(ThermometerTest, AModelChosenOrUpgradedAtTheCounterIsTheOneInHandAtItsLevel) {
    ShopCategoryData& models = Data().Shop.Thermometers;
    // Only the record is changed up to the event below, and it is not published again; the event
    // alone must make the thermometer read it.
    models.SetIsOpenForModel(1, true);
    models.Levels[1] = 4;
    models.ChoosenModel = 1;
    Recorder<ToolTypes> activated(ToolHandler::OnActivateToolType);
    ShopUpgradePanel::OnChooseTool.Raise(ShopCategories::Thermometers);
    EXPECT_EQ(_thermometer->ActiveToolNumber(), 1);
    EXPECT_FALSE(World::Current().FindObject("HandsCamera")->Find("Basic")->IsActiveSelf());
    EXPECT_TRUE(World::Current().FindObject("HandsCamera")->Find("Elite")->IsActiveSelf());
    // A single activation tells the listeners that the tool in hand was replaced, though its kind
    // is the same.
    ASSERT_EQ(activated.Count(), 1);
    EXPECT_EQ(std::get<0>(activated.Calls.front()), ToolTypes::Thermometer);

    const float elite = _thermometer->Settings().Models.at(1).GetSpeed(4);
    // Ensures that the window below closes before a level 0 reading could end, so finishing in
    // time proves that the level was used.
    ASSERT_LT(elite + 0.2f, Speed());
    Recorder<> finished(ThermometersHandler::OnFinishMeasuring);
    Aim(Live(2));
    Press();
    // The two runs bracket the moment of completion: not yet at 0.1 s before it, done at 0.1 s
    // after.
    RunFor(elite - 0.1f);
    EXPECT_EQ(finished.Count(), 0);
    RunFor(0.2f);
    EXPECT_EQ(finished.Count(), 1) << "the elite at its fifth level reads in " << elite << " s";

    // Another kind's choice only re-reads the record; so does this kind's while another tool is in hand, which the
    // tool row swaps on leaving the counter.
    activated.Calls.clear();
    ShopUpgradePanel::OnChooseTool.Raise(ShopCategories::Scanners);
    _inventory->OnChangeTool(ToolTypes::UVLamp);
    // Cleared after the tool change, which may raise activations of its own, so the zero below
    // concerns the shop's event alone.
    activated.Calls.clear();
    models.ChoosenModel = 0;
    ShopUpgradePanel::OnChooseTool.Raise(ShopCategories::Thermometers);
    EXPECT_EQ(activated.Count(), 0);
    // The choice is taken over at once, but the body stays hidden because another tool is in hand.
    EXPECT_EQ(_thermometer->ActiveToolNumber(), 0);
    EXPECT_FALSE(World::Current().FindObject("HandsCamera")->Find("Basic")->IsActiveSelf());
}

TEST_F(ThermometerTest, AnUpgradeBoughtOnTheSleepScreenHoldsWithoutAStartOfTheGame) {
    ShopCategoryData& models = Data().Shop.Thermometers;
    const float before = Speed();
    // Level 6 is the seventh entry of the table; the level goes into the record first and the
    // event reports it afterwards.
    models.Levels[0] = 6;
    GoodData good;
    // The category tells the thermometer that the purchase is its own; the price is left at its
    // default.
    good.Category = ShopCategories::Thermometers;
    SleepUpgradePage::OnUpgrade.Raise(good, CurrencyData{});
    const float upgraded = _thermometer->Settings().Models.at(0).GetSpeed(6);
    // The run below ends before the old time, so a reading at the former level could not be
    // finished by then.
    ASSERT_LT(upgraded + 0.2f, before);
    Recorder<> finished(ThermometersHandler::OnFinishMeasuring);
    Aim(Live(2));
    Press();
    RunFor(upgraded + 0.1f);
    EXPECT_EQ(finished.Count(), 1) << "the basic thermometer at its seventh level reads in " << upgraded << " s";
}

} // namespace
} // namespace sequora

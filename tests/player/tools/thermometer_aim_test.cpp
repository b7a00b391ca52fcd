/*
 * Checks that the thermometer measures whoever the player sees now, even when the vision has not
 * announced the change. The view is real here: the player's vision finds the NPCs, while the start
 * and release of measuring are raised by hand. Two NPCs trade places between looks, and the
 * reading must land on the one now in front.
 */
#include "foundation/save/save_data.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/health/npc_health.h"
#include "npc/npc.h"
#include "player/interaction/interaction_handler.h"
#include "player/player_test.h"
#include "player/tools/thermometer_rig.h"
#include "player/tools/thermometers_handler.h"
#include "player/tools/tools_inventory.h"
#include "player/vision/vision.h"
#include "support/recorder.h"

#include <algorithm>

namespace sequora {
namespace {

using namespace engine;

/// The thermometer in the hand of a real player, whose vision aims it.
class ThermometerAim : public PlayerTest {
protected:
    ThermometerAim() {
        _thermometer = BuildThermometer({"Basic"});
        _inventory = ToolsInventory::Build(Object::Create("Inventory"), {*_thermometer});
        // The tool has to be open in the record and its model chosen before the inventory is asked
        // for it; the frames between let the handlers take the record in.
        Data().Tools.OpenTool(ToolTypes::Thermometer);
        Data().Shop.Thermometers.SetIsOpenForModel(0, true);
        Data().Shop.Thermometers.ChoosenModel = 0;
        PublishSave();
        RunFrames();
        _inventory->OnChangeTool(ToolTypes::Thermometer);
        RunFrames();
    }

    NPC& AddNPC(Vec3 position) {
        NPC& npc =
            Instantiate(Template<NPC>{"NPC", NPC::Build}, {.Position = position, .Rotation = FromEuler({0, 180, 0})});
        npc.Create(NPCMeshListSettingsSO::Load().MeshConfigs.front());
        return npc;
    }

    Handle<ThermometersHandler> _thermometer;
    Handle<ToolsInventory> _inventory;
};

TEST_F(ThermometerAim, AReadingTakenStraightAfterAnotherNPCIsTheNewOnes) {
    NPC& first = AddNPC({0, 0, 1.1f});
    // Thirty units to the side, well out of the view until the swap.
    NPC& second = AddNPC({30, 0, 1.1f});
    Recorder seen(Vision::OnUpdateVisionNPC);
    Swipe({0, -60}, 3);
    RunFor(0.5f);
    ASSERT_EQ(Player().VisionNPC().Get(), &first);

    // The second steps into the first one's place between two looks: the view passes from one to the other.
    first.Owner().SetPosition({30, 0, 1.1f});
    // Both are moved before the next frame runs, so the vision never has an empty look between
    // them.
    second.Owner().SetPosition({0, 0, 1.1f});
    RunFor(0.5f);
    ASSERT_EQ(Player().VisionNPC().Get(), &second);
    // Secures the premise of the test: had the second been announced, a thermometer that listens
    // only to that event would pass as well.
    ASSERT_TRUE(std::ranges::none_of(seen.Calls, [&](const auto& call) { return std::get<0>(call) == &second; }))
        << "the vision passes straight on, so the thermometer must ask it whom it sees";

    InteractionHandler::OnStartAction.Raise(InteractionTypes::MeasureTemperature);
    // The reading time of level 0, with 0.2 s over so that it is complete before the release.
    RunFor(_thermometer->Config().GetSpeed(0) + 0.2f);
    InteractionHandler::OnReleaseAction.Raise(InteractionTypes::MeasureTemperature);
    EXPECT_GT(second.Health().MeasuredTemperature(), 0);
    EXPECT_EQ(first.Health().MeasuredTemperature(), 0) << "the first was not measured";
}

} // namespace
} // namespace sequora

/*
 * Checks the vaccine's odds as a plain calculation, then whether the syringe tool puts a needle
 * into the hand. The fixture builds the queue, a hand under its own camera, the syringe handler
 * and an inventory that holds it, and publishes the save once the stock is written. Choosing the
 * syringe in the inventory is what asks for a needle.
 */
#include "economy/shop/shop_data.h"
#include "engine/render/camera.h"
#include "foundation/save/save_data.h"
#include "npc/health/npc_health.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/tools/injection.h"
#include "player/tools/injection_settings.h"
#include "player/tools/injection_tool_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/tools_inventory.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "support/scene_points.h"

namespace sequora {
namespace {

using namespace engine;

class VaccineChance : public WorldTest {};

TEST_F(VaccineChance, TheFirstUsesAlwaysCureAndEachResearchRaisesTheChance) {
    // With the shipped values: three sure uses, 0.3 with one research and 0.1 more for each further one.
    const struct {
        // Used counts the earlier uses, so 2 is the third and last sure one, which cures even on
        // the worst roll of 1. Later rolls sit just either side of the chance: two researches give
        // 0.3 + 0.1 = 0.4, so 0.39 cures and 0.41 does not. With no research the limit lies
        // between 0.19 and 0.21.
        int Used, Researches;
        float Roll;
        bool Cures;
    } cases[] = {{0, 0, 1, true},     {2, 0, 1, true},      {3, 1, 0.29f, true}, {3, 1, 0.31f, false},
                 {5, 2, 0.39f, true}, {5, 2, 0.41f, false}, {4, 0, 0.19f, true}, {4, 0, 0.21f, false}};
    for (const auto& use : cases)
        EXPECT_EQ(Vaccine::IsSuccessful(use.Used, use.Researches, use.Roll), use.Cures)
            << use.Used << " used, " << use.Researches << " researches, roll " << use.Roll;
}

/// The day's first queue and the two needles in the hand's reach, with stock in the shop.
class InjectionTest : public SaveTest {
protected:
    InjectionTest() {
        _manager = BuildQueue();
        Camera& hands = Object::Create("HandsCamera").Add<Camera>();
        Object& hand = hands.Owner().AddChild("Hand");
        _syringe = InjectionToolHandler::Build(Object::Create("Syringe"), ToolTypes::Syringe, hands, hand);
        _inventory = ToolsInventory::Build(Object::Create("Inventory"), {*_syringe});
        Data().Shop.Syringes.Amounts[0] = 2;
        PublishSave();
        RunFrames();
    }

    NPC& Live(int index) const { return *_manager->LiveNPCs().at(index); }

    Handle<NPCManager> _manager;
    Handle<InjectionToolHandler> _syringe;
    Handle<ToolsInventory> _inventory;
};

TEST_F(InjectionTest, ANeedleComesIntoTheHandOnlyWhileStockExceedsTheNeedlesStillGoingIn) {
    _inventory->OnChangeTool(ToolTypes::Syringe);
    ASSERT_TRUE(_syringe->ActiveConsumable());
    // Two in stock against none going in, so a needle is allowed.
    EXPECT_EQ(Injection::Running(ConsumableTypes::Syringe), 0);
    Data().Shop.Syringes.Amounts[0] = 0;
    // Changing away and back makes the tool choose again; with 0 in stock and 0 going in, the
    // stock no longer exceeds the needles in use.
    _inventory->OnChangeTool(ToolTypes::Scanner);
    _inventory->OnChangeTool(ToolTypes::Syringe);
    EXPECT_FALSE(_syringe->ActiveConsumable()) << "none in stock, none in hand";
}

} // namespace
} // namespace sequora

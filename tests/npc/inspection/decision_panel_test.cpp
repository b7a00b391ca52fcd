/*
 * Checks when the three destination buttons of the decision panel can be pressed. The fixture
 * builds the zones and the game controller first, because the panel finds the zones through it,
 * and each test then opens a panel and reads its parts by name. Two separate causes keep a button
 * locked: a delay after each set-up, which holds all three, and a destination that cannot take
 * anyone, which holds its own button and shows a warning. The tests wait out the delay before they
 * judge the second cause.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/template.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "npc/inspection/npc_inspection_ui.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "support/save_test.h"
#include "support/scene_points.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/elimination/elimination_zone.h"
#include "zones/sequora/sequora_upgrade_zone.h"
#include "zones/sequora/sequora_zone.h"

namespace sequora {
namespace {

using namespace engine;

/// The three destinations, each with its places, reached through the game controller as the panel reaches them.
class DecisionPanel : public SaveTest {
protected:
    DecisionPanel() {
        Data().Tutorial.IsCompleted = true;
        manager = NPCManager::Build(Object::Create("NPCManager"));
        DecontaminationRoom& entrance = DecontaminationRoom::Build(Object::Create("Decontamination"));
        entrance.Owner().SetPosition({0, 0, -50});
        camp = CampZone::Build(Object::Create("CampZone"), PointRow("Camp", 12, -10), Object::Create("CampClosed"),
                               entrance, {});
        sequora = SequoraZone::Build(Object::Create("SequoraZone"), PointRow("Sequora", 10, 10),
                                     SequoraUpgradeZone::Build(Object::Create("SequoraUpgrade")));
        elimination = EliminationZone::Build(Object::Create("EliminationZone"), PointRow("Elimination", 1, 30));
        // Built last, since it is given the handles of the three finished zones.
        GameController::Build(Object::Create("GameController"),
                              {.Camp = camp, .Sequora = sequora, .Elimination = elimination});
        PublishSave();
    }

    Object& Open() {
        Object& panel = Instantiate(Template<NPCInspectionUI>{"NPCInspectionUI", NPCInspectionUI::Build}).Owner();
        // One frame runs before the panel is handed out, so a test meets it after its first
        // update.
        RunFrames(1);
        return panel;
    }
    static bool IsPressable(Object& panel, std::string_view zone) {
        // The zone name picks the button, so "Camp" looks up "CampButton". The names in Part are
        // used as they are, first the zone and then the part inside it.
        return panel.Require(Format("{0}Button", zone)).Get<Button>()->IsInteractable();
    }
    // The order is camp, sequora, elimination; the expected lists in the tests rely on it.
    static std::vector<bool> Pressable(Object& panel) {
        return {IsPressable(panel, "Camp"), IsPressable(panel, "Sequora"), IsPressable(panel, "Elimination")};
    }
    static Object& Part(Object& panel, std::string_view zone, std::string_view part) {
        return panel.Require(zone).Require(part);
    }

    Handle<NPCManager> manager;
    Handle<CampZone> camp;
    Handle<SequoraZone> sequora;
    Handle<EliminationZone> elimination;
};

TEST_F(DecisionPanel, TheButtonsUnlockOneAndAQuarterSecondsAfterEachSetUp) {
    Object& panel = Open();
    const std::vector<bool> none{false, false, false};
    const std::vector<bool> all{true, true, true};
    // Looks 0.1 s before the delay ends and then 0.1 s after it, which pins the unlocking between
    // the two.
    RunFor(NPCInspectionUI::CooldownToEnableButtons - 0.1f);
    EXPECT_EQ(Pressable(panel), none);
    RunFor(0.2f);
    EXPECT_EQ(Pressable(panel), all);
    EXPECT_EQ(Part(panel, "Camp", "FreeSpace").Get<Text>()->GetText(),
              Format("{0}: 0/{1}", Localize("NPC_InsepctionUI_FreeSpace"), camp->Size()));

    // Only the event is raised and the number of places stays the same, yet the full delay starts
    // over for all three buttons.
    Zone::OnUpdateCapacity.Raise(camp->Size(), 1);
    EXPECT_EQ(Pressable(panel), none) << "a change of room locks them anew";
    RunFor(NPCInspectionUI::CooldownToEnableButtons - 0.1f);
    EXPECT_EQ(Pressable(panel), none);
    RunFor(0.2f);
    EXPECT_EQ(Pressable(panel), all);
}

TEST_F(DecisionPanel, ATurnedPenAndABusyChamberEachWarnAndLockTheirButtonUntilFreed) {
    NPC& held = manager->GenerateNPC();
    held.SetLocation(ZoneTypes::Check, 0);
    held.OnInspectionCompleted(ZoneTypes::Sequora);
    // Raised after the first person has been sent there, so the pen has an occupant when it turns.
    NPCManager::OnContaminateSequora.Raise();
    NPC& condemned = manager->GenerateNPC();
    condemned.SetLocation(ZoneTypes::Check, 0);
    condemned.OnInspectionCompleted(ZoneTypes::Elimination);

    // The panel opens after both troubles have begun, so it must read the state it finds and
    // cannot rely on hearing the events.
    Object& panel = Open();
    // Past the delay, a button that is still locked is locked by its own zone; the free camp
    // button shows that the delay is over.
    RunFor(NPCInspectionUI::CooldownToEnableButtons + 0.1f);
    EXPECT_EQ(Pressable(panel), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Part(panel, "Sequora", "Warning").IsActiveSelf());
    // The warning takes the place of the free-space line, so the two are not shown together.
    EXPECT_FALSE(Part(panel, "Sequora", "FreeSpace").IsActiveSelf());
    EXPECT_TRUE(Part(panel, "Elimination", "Warning").IsActiveSelf());
    EXPECT_FALSE(Part(panel, "Camp", "Warning").IsActiveSelf());

    // As the chamber does it: the death frees the place, then the elimination is told.
    condemned.Kill(false);
    EliminationZone::OnEliminateNPC.Raise(condemned);
    // No time runs between the event and this check, so freeing the chamber must not restart the
    // delay.
    EXPECT_TRUE(IsPressable(panel, "Elimination")) << "at once, without waiting out the lock";
    EXPECT_FALSE(Part(panel, "Elimination", "Warning").IsActiveSelf());
    // The elimination cures only its own button; the pen is still contaminated.
    EXPECT_FALSE(IsPressable(panel, "Sequora"));
}

} // namespace
} // namespace sequora

/*
 * Raises the events of the bed, the health kit, the pumpkins and the lamp, and checks which remark
 * the player's thought shows and for how long. The thought takes one remark at a time and drops
 * what comes while it is busy. A test that expects a second remark therefore has to wait until the
 * thought is ready again.
 */
#include "economy/seasons/season_event_handler.h"
#include "engine/canvas/group.h"
#include "engine/core/localization.h"
#include "engine/scene/template.h"
#include "foundation/bed_station.h"
#include "player/health/health_kit_interactable.h"
#include "player/tools/stamina_handler.h"
#include "support/world_test.h"
#include "ui/thoughts/thought.h"
#include "ui/thoughts/thought_settings.h"

namespace sequora {
namespace {

using namespace engine;

class PlayerThoughts : public WorldTest {
protected:
    PlayerThoughts() {
        thought = Instantiate(Template<Thought>{"Thought", Thought::Build});
        RunFrames(1);
    }

    static float PanelAlpha() { return World::Current().FindObject("ThoughtPanel")->Get<Group>()->Alpha(); }

    Handle<Thought> thought;
    // Durations come from the loaded settings, so the timing test follows them when they are
    // tuned.
    const ThoughtSettings& settings = ThoughtSettings::Load();
};

TEST_F(PlayerThoughts, EachRefusalOfTheBedHasItsRemarkButTheClearingOfTheZoneHasNone) {
    for (const auto& [reason, key] : {std::pair(CantSleepReasonTypes::QueueNotEmpty, "OnCantSleep_QueueNotEmpty"),
                                      {CantSleepReasonTypes::SomeoneInRecheckZone, "OnCantSleep_SomeoneInRecheckZone"},
                                      {CantSleepReasonTypes::SomeoneIsMoving, "OnCantSleep_SomeoneIsMoving"},
                                      {CantSleepReasonTypes::BossFight, "OnCantSleep_BossFight"},
                                      {CantSleepReasonTypes::HordeBossFight, "OnCantSleep_BossFight_Horde"}}) {
        BedStation::OnCantSleep.Raise(reason);
        EXPECT_EQ(thought->Message(), Localize(key));
        EXPECT_FALSE(thought->IsReadyToShow());
        // Without this wait the next refusal would be dropped and the message would still be that
        // of the last one.
        ASSERT_TRUE(RunUntil([&] { return thought->IsReadyToShow(); }, 10));
    }
    BedStation::OnCantSleep.Raise(CantSleepReasonTypes::ClearSequora);
    EXPECT_TRUE(thought->IsReadyToShow());
}

TEST_F(PlayerThoughts, ARemarkStaysForItsLengthAndOneThatComesMeanwhileIsDropped) {
    HealthKitInteractable::OnFullHealth.Raise();
    const std::string shown = thought->Message();
    // The stay grows with the text: with a scale time of 0.2, a delay of 0.05 and 30 characters it
    // would be 0.2 + 1.5 = 1.7 seconds.
    const float stay = settings.PanelScaleTime + settings.DelayPerSymbol * static_cast<float>(shown.size());
    RunFor(settings.PanelScaleTime + 0.05f);
    EXPECT_EQ(PanelAlpha(), 1);

    BedStation::OnCantSleep.Raise(CantSleepReasonTypes::QueueNotEmpty);
    EXPECT_EQ(thought->Message(), shown) << "the line was busy";

    // The scale time and 0.05 have already run, so this stops 0.1 before the stay ends. The next
    // run covers that 0.1 and the whole fade.
    RunFor(stay - settings.PanelScaleTime - 0.15f);
    EXPECT_EQ(PanelAlpha(), 1) << "still in full view just before its time is up";
    RunFor(0.1f + settings.HideTime);
    EXPECT_EQ(PanelAlpha(), 0);
    EXPECT_FALSE(thought->IsReadyToShow()) << "it takes the next remark only half a fade later";
    RunFor(settings.HideTime * 0.5f + 0.05f);
    EXPECT_TRUE(thought->IsReadyToShow());
}

TEST_F(PlayerThoughts, APumpkinBrokenTellsHowManyStandButTheLastIsLeftToThePrize) {
    // The event gives the broken count and then the total: 10 - 3 leaves 7. At 10 of 10 nothing is
    // left and no remark comes.
    HalloweenEventHandler::OnUpdateCounter.Raise(3, 10);
    EXPECT_EQ(thought->Message(), "Pumpkins left: 7 of 10 to go");
    ASSERT_TRUE(RunUntil([&] { return thought->IsReadyToShow(); }, 10));
    HalloweenEventHandler::OnUpdateCounter.Raise(10, 10);
    EXPECT_TRUE(thought->IsReadyToShow());
}

TEST_F(PlayerThoughts, AnEmptyLampIsToldOnceUntilItHasBeenUsableAgain) {
    const auto drainAndWait = [&](bool isUsable) {
        StaminaHandler::OnChangeUVStaminaStatus.Raise(isUsable);
        // Read before the wait, since the wait ends with the thought ready whether or not it
        // spoke. The wait itself keeps the next call from being dropped for a busy line.
        const bool told = !thought->IsReadyToShow();
        RunUntil([&] { return thought->IsReadyToShow(); }, 10);
        return told;
    };
    EXPECT_TRUE(drainAndWait(false)) << "the first empty lamp of a scene";
    EXPECT_EQ(thought->Message(), Localize("OnEmptyStamina"));
    EXPECT_FALSE(drainAndWait(false)) << "still empty: said already";
    EXPECT_FALSE(drainAndWait(true));
    EXPECT_TRUE(drainAndWait(false)) << "empty again after it was usable";
}

} // namespace
} // namespace sequora

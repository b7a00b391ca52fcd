/*
 * Checks when Notificator schedules its reminders, which kinds it may choose from and what they
 * say. Losing focus schedules two reminders and regaining it cancels them, but nothing is
 * initialized or scheduled until the tutorial is completed. The first two tests raise those events
 * and read the scripted scheduler; the others pass the save straight to Candidates and TextOf.
 */
#include "engine/input/application.h"
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "services/notificator.h"
#include "support/save_test.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {
namespace {

using enum NotificationTypes;

class NotificatorTest : public SaveTest {
protected:
    NotificatorTest() {
        InstallScriptedServices();
        _notificator = Notificator::Build(engine::Object::Create("Notificator"));
    }
    static ScriptedNotifications& Scheduler() {
        return static_cast<ScriptedNotifications&>(platform::Notifications::Current());
    }
    static void LoseFocus() { engine::Application::OnFocus.Raise(false); }

    engine::Handle<Notificator> _notificator;
};

TEST_F(NotificatorTest, BeforeTheTutorialIsDoneNothingIsScheduledAndALoadCancels) {
    PublishSave();
    LoseFocus();
    EXPECT_THAT(Scheduler().Pending, testing::IsEmpty());
    // The one cancellation comes from publishing the save, so reminders left by an earlier session
    // go even while the tutorial is unfinished.
    EXPECT_EQ(Scheduler().Cancellations, 1);
    EXPECT_EQ(Scheduler().Initializations, 0);

    Data().Tutorial.IsCompleted = true;
    Tutorial::OnFinishTutorial.Raise();
    LoseFocus();
    EXPECT_EQ(Scheduler().Initializations, 1);
    EXPECT_EQ(Scheduler().Pending.size(), 2u);
}

TEST_F(NotificatorTest, TwoDifferentRemindersADayApartAndBackInTheGameCancelsThem) {
    Data().Tutorial.IsCompleted = true;
    Data().Day.Number = 6;
    PublishSave();
    // The round is repeated so that a choice of the same reminder twice has twenty chances to
    // show.
    for (int run = 0; run < 20; ++run) {
        LoseFocus();
        const auto& pending = Scheduler().Pending;
        ASSERT_EQ(pending.size(), 2u);
        EXPECT_NE(pending[0].Data, pending[1].Data);
        // Both delays count from the loss of focus: 86400 s is one day and 172800 s is two.
        EXPECT_EQ(pending[0].DelaySeconds, 86400);
        EXPECT_EQ(pending[1].DelaySeconds, 172800);
        EXPECT_EQ(pending[0].SmallIcon, "small");
        EXPECT_EQ(pending[0].LargeIcon, "large");
        engine::Application::OnFocus.Raise(true);
        EXPECT_THAT(Scheduler().Pending, testing::IsEmpty());
    }
}

TEST_F(NotificatorTest, OnDayThreeWithFullStoresOnlyTheDaySurvivorsAndTheComingFightAreDrawn) {
    Data().Day.Number = 3;
    // With 5 of everything no store is empty, and CampResources stays out of the list.
    for (auto& [type, store] : Data().Camp.Resources) store.Amount = 5;
    EXPECT_THAT(_notificator->Candidates(Data()), testing::ElementsAre(Day, Survivors, Boss));
    Data().Day.Number = 6;
    Data().Camp.Resources[CampResourceTypes::Food].Amount = 0;
    // ElementsAre compares the order too, so Candidates must keep its kinds in a fixed sequence,
    // with the two new ones after Boss.
    EXPECT_THAT(_notificator->Candidates(Data()), testing::ElementsAre(Day, Survivors, Boss, CampResources, Bribe));
    // On a fight day no fight lies ahead.
    Data().Day.Number = 8;
    EXPECT_THAT(_notificator->Candidates(Data()), testing::ElementsAre(Day, Survivors, CampResources, Bribe));
}

TEST_F(NotificatorTest, TheTextsCarryTheirNumbers) {
    Data().Day.Number = 3;
    // The counter goes into the text as it stands: 17 here reads as 17 people, not 16.
    Data().Analytics.NextCounter = 17;
    EXPECT_EQ(_notificator->TextOf(Day, Data()), "Day 3 is over. A new queue has formed at the gate.");
    EXPECT_EQ(_notificator->TextOf(Survivors, Data()),
              "You have let 17 people through. More are waiting to be checked.");
    // Day 3 with 2 days to go puts this fight on day 5.
    EXPECT_EQ(_notificator->TextOf(Boss, Data()), "The next fight is 2 days away. Get your weapons ready.");
}

} // namespace
} // namespace sequora

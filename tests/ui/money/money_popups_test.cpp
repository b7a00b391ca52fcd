/*
 * Books earnings and losses through GlobalEventsManager and watches the popups that the spawner
 * puts on screen for them. The spawner queues bookings and shows them one by one, and the tests
 * follow the popup object by name from frame to frame. The lesson window's show and hide events
 * hold the queue back and let it go on.
 */
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/money/global_events_manager.h"
#include "support/save_test.h"
#include "ui/money/change_money_panel_spawner.h"
#include "ui/tutorial/tutorial_widgets.h"

namespace sequora {
namespace {

using namespace engine;
using testing::ElementsAre;

class MoneyPopups : public SaveTest {
protected:
    MoneyPopups() {
        spawner = Instantiate(Template<ChangeMoneyPanelSpawner>{"MoneyPopups", ChangeMoneyPanelSpawner::Build});
    }

    /// "Reason Amount" of the popup on screen, or nothing.
    std::string Shown() const {
        Object* popup = spawner->Owner().Find("MoneyPopup");
        if (!popup) return "";
        return Format("{0} {1}", popup->Require("Reason").Get<Text>()->GetText(),
                      popup->Require("Amount").Get<Text>()->GetText());
    }

    /// Each popup as it first appears, with the time since the test began.
    std::vector<std::pair<std::string, float>> Watch(float seconds) {
        // A popup is recorded when the text on screen changes to something new. Since an empty
        // frame also resets the last text, two equal popups with a gap between them count as two.
        // Times start at 0 with each call and are exact to one frame.
        std::vector<std::pair<std::string, float>> seen;
        std::string last;
        for (float time = 0; time < seconds; time += FrameTime) {
            RunFrames(1);
            const std::string now = Shown();
            if (!now.empty() && now != last) seen.emplace_back(now, time);
            last = now;
        }
        return seen;
    }

    Handle<ChangeMoneyPanelSpawner> spawner;
};

TEST_F(MoneyPopups, ABurstIsShownOneAtATimeInBookingOrder) {
    RunFrames(1);
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(15));
    GlobalEventsManager::Spend(LossesTypes::CampZoneCostPermanent, CurrencyData::Soft(50));
    GlobalEventsManager::Earn(ProfitTypes::KillZombieBoss, CurrencyData::Hard(5));

    // The first popup starts within 0.26 s and the gaps are at most about 4.25 s, so the third
    // starts by about 8.8 s. Thirteen seconds leave it more than 4 s to go away, which the last
    // two checks rely on.
    const auto seen = Watch(13);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, "Symptom found +15$");
    EXPECT_EQ(seen[1].first, "Camp upkeep -50$");
    EXPECT_EQ(seen[2].first, "Giant defeated +5$") << "every currency reads in dollars";
    EXPECT_LE(seen[0].second, 0.26f);
    for (int next = 1; next < 3; ++next) {
        const float gap = seen[next].second - seen[next - 1].second;
        // Popups are noticed at frame boundaries, so both limits allow one frame of slack.
        EXPECT_GE(gap, 4 - FrameTime);
        EXPECT_LE(gap, 4.25f + FrameTime);
    }
    EXPECT_EQ(spawner->QueueLength(), 0);
    EXPECT_EQ(Shown(), "");
}

TEST_F(MoneyPopups, APopupSlidesDownAsItFades) {
    RunFrames(1);
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(15));
    RunFor(0.3f);
    Object& popup = spawner->Owner().Require("MoneyPopup");
    // The popup is up by 0.26 s, so it can be found at 0.3 s, and its height then is the reference
    // for the slide.
    const float start = popup.LocalPosition().y;
    // This reaches 3.75 s after the booking, late in the fade but with the popup still alive, as
    // the reference to it is used once more.
    RunFor(3.45f);
    EXPECT_NEAR(popup.LocalPosition().y, start - 200, 1);
}

TEST_F(MoneyPopups, TheFinishWindowSendsThePopupAwayAndTheRestWaitForItToClose) {
    RunFrames(1);
    GlobalEventsManager::Earn(ProfitTypes::ComboBonus, CurrencyData::Soft(100));
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(15));
    RunFor(0.5f);
    ASSERT_NE(Shown(), "");
    LessonWindow::OnShowLessonWindow.Raise();
    // Hide time plus gap is what the next popup would normally wait for. An empty screen after
    // that shows that the open window, and not the usual pause, holds the queue.
    RunFor(ChangeMoneyPanelSpawner::HideTime + ChangeMoneyPanelSpawner::GapAfterHide + 0.1f);
    EXPECT_EQ(Shown(), "") << "gone at once, not after its three seconds";
    EXPECT_TRUE(Watch(3).empty()) << "the next waits";
    LessonWindow::OnHideLessonWindow.Raise();
    const auto seen = Watch(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, "Symptom found +15$");
}

TEST_F(MoneyPopups, ABookingWhileTheSpawnerIsOffIsNeverShown) {
    spawner->SetEnabled(false);
    // A booking made while the spawner is off is dropped, not queued, so switching it on again
    // brings nothing up.
    GlobalEventsManager::Earn(ProfitTypes::DetectSymptom, CurrencyData::Soft(15));
    spawner->SetEnabled(true);
    EXPECT_TRUE(Watch(1).empty());
}

} // namespace
} // namespace sequora

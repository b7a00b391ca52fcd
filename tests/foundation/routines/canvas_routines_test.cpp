/*
 * Checks the routines that fade panels and images, fill images, and count or count down in a text.
 * A test starts them on the fixture's runner, advances frames and reads the component or the log.
 * Time scale matters: the panel fade goes on at scale 0, while the image fade stands still.
 */
#include "engine/core/time.h"
#include "foundation/routines/counters.h"
#include "foundation/routines/delayed_switches.h"
#include "foundation/routines/fades.h"
#include "foundation/routines/timed_routine_test.h"

namespace sequora {
namespace {

using namespace engine;
using namespace VLQLibrary;
using testing::ElementsAre;

TEST_F(TimedRoutineTest, APanelFadesDuringAPauseButAnImageWaits) {
    Group& group = _target.Add<Group>();
    Image& image = _target.Add<Image>();
    Time::SetScale(0);
    // A routine's first step uses the time of the current frame, so one frame must pass at scale 0
    // before the routines start.
    RunFrames();
    Start(DOFadePanelGroup(group, 0.3f, 0.2f));
    Start(ChangeImageAlpha(image, 0.3f, 0.2f));
    RunFor(0.25f);
    EXPECT_EQ(group.Alpha(), 0.3f);
    EXPECT_EQ(image.Alpha(), 1);

    // The colour changes halfway, and the fade must write only the alpha, keeping the black.
    image.SetColor(Color::Black());
    Time::SetScale(1);
    RunFor(0.25f);
    EXPECT_EQ(image.GetColor(), Color::Black().WithAlpha(0.3f));
}

TEST_F(TimedRoutineTest, OnlyAPanelLostOnTheWayIsReported) {
    Group& group = _target.Add<Group>();
    // A target that is null from the start ends quietly, as do the other two routines when theirs
    // is destroyed.
    Start(DOFadePanelGroup(nullptr, 0, 1));
    Start(DOFade(group, 0, 1));
    Start(DOFadePanelGroup(group, 0, 1));
    Start(Deactivate(_target, 0.5f));
    _target.Destroy();
    RunFor(1);
    EXPECT_THAT(_log, ElementsAre("Ошибка корутины DOFadePanelGroup: потеряна ссылка на Target"));
}

TEST_F(TimedRoutineTest, AValueThatHasArrivedIsLeftAlone) {
    Image& image = _target.Add<Image>();
    image.SetAlpha(0.8f);
    // An alpha of 0.8 is already past the goal of 0.5, so the routine ends at once without pulling
    // it back.
    EXPECT_FALSE(Start(alphaToFloatSprite(image, 0.5f, 1)).IsRunning());
    EXPECT_FALSE(Start(DOFillAmount(image, 1, 1)).IsRunning());
    EXPECT_EQ(image.Alpha(), 0.8f);

    const RoutineHandle fill = Start(DOFillAmount(image, 0.2f, 5));
    image.SetFill(0.2f);
    RunFrames();
    EXPECT_FALSE(fill.IsRunning());
}

TEST_F(TimedRoutineTest, ACountSlowsTowardItsEndAndAlwaysGetsThere) {
    const Text& text = _target.Add<Text>();
    const auto count = [&](float from, float to, int del) {
        std::vector<std::string> shown;
        // The cap of 500 keeps a counter that never finishes from hanging the test.
        for (const RoutineHandle counter = Start(ChangeNumberSmooth(_target, from, to, del));
             counter.IsRunning() && shown.size() < 500; RunFrames())
            shown.push_back(text.GetText());
        return shown;
    };
    const auto shown = count(0, 100, 10);
    ASSERT_EQ(shown.size(), 22u);
    // The gains shrink with what is left: 11, 9, 9, 8.
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 4), ElementsAre("11", "20", "29", "37"));
    EXPECT_EQ(shown.back(), "100");
    // A divisor of zero or below goes straight to the end value.
    EXPECT_THAT(count(100, 7, 0), ElementsAre("7"));
    EXPECT_THAT(count(0, 7, -3), ElementsAre("7"));
}

TEST_F(TimedRoutineTest, CountdownsShowWhatIsLeft) {
    Text& text = _target.Add<Text>();
    // The text is written in the first step, so stopping at once still leaves it. 3665 s is 1 h 1
    // min 5 s, and the hour is not shown.
    Start(TimeToText(text, 3665.4f)).Stop();
    EXPECT_EQ(text.GetText(), "01:05");
    Start(ReloadingTimer(text, 2.6f));
    EXPECT_EQ(text.GetText(), "3");
    // About 1.1 s are left and shown as 1, which fits rounding to the nearest second, as 2.6 is
    // shown as 3.
    RunFor(1.5f);
    EXPECT_EQ(text.GetText(), "1");
}

} // namespace
} // namespace sequora

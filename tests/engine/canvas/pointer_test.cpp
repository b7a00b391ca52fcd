/*
 * Sends presses, moves and releases through the canvas input and checks who hears of them. A small
 * recording handler shows the exact order of events, and a counter shared by the buttons shows how
 * often they were clicked. The tests cover several fingers at once, the switches that hide or
 * block a button, and scrolling and sliding.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/core/time.h"
#include "support/canvas_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Writes down every pointer event in the order it arrives. It has to claim drags, or the drag and
// end entries could not be tested. For a drag only the horizontal part is noted.
struct Pad final : Behaviour, PointerHandler {
    void OnPointerDown(const PointerEvent&) override { Heard.emplace_back("down"); }
    void OnPointerUp(const PointerEvent&) override { Heard.emplace_back("up"); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& pointer) override { Heard.push_back(fmt::format("drag {}", pointer.Delta.x)); }
    void OnEndDrag(const PointerEvent&) override { Heard.emplace_back("end"); }

    std::vector<std::string> Heard;
};

class PointerTest : public CanvasTest {
protected:
    Button& CountingButton(Object& parent, const Box& box = {}) {
        Button& button = Put<Image>(parent, box).Owner().Add<Button>();
        // Listening for life keeps the counter attached when a test switches the button or its
        // canvas off and on.
        button.ListenForLife(button.OnClick, [this] { ++_clicks; });
        return button;
    }

    int _clicks = 0;
};

TEST_F(PointerTest, EachFingerStaysWithWhatItPressedAndIsReleasedEvenIfThatIsHidden) {
    // The two pads split the screen at x = 640.
    Pad& left = Put<Image>(_root, box::Along(anchor::Left, 640)).Owner().Add<Pad>();
    Pad& right = Put<Image>(_root, box::Along(anchor::Right, 640)).Owner().Add<Pad>();
    Down({100, 100}, 1);
    Down({900, 100}, 2);
    // This move and the next reach the pad as a single drag of 1000 - 100 = 900. The finger ends
    // over the right pad, but the left one, which it pressed, still gets the drag.
    Input::Current().MoveFinger(1, {500, 100});
    Move({1000, 100}, 1);
    right.Owner().SetActive(false);
    Move({950, 100}, 2);
    Up(2);
    Up(1);
    EXPECT_THAT(left.Heard, ElementsAre("down", "drag 900", "up", "end"));
    // The hidden pad is told of the release so that it does not stay pressed, but hears nothing of
    // the later move.
    EXPECT_THAT(right.Heard, ElementsAre("down", "up"));
}

TEST_F(PointerTest, EachSwitchDecidesOnItsOwnWhoGetsATap) {
    Canvas& upper = Make<Canvas>(1);
    Group& group = Put<Group>(upper.Owner(), {});
    // The button sits one group deeper than the group being switched, so the settings must be
    // inherited to have any effect.
    Button& button = CountingButton(Put<Group>(group.Owner(), {}).Owner());
    Pad& below = Put<Image>(_root, {}).Owner().Add<Pad>();
    // Blocking the button and letting the tap through are separate results. A group that is not
    // interactable swallows the tap, while one that does not block input hands it to the pad
    // below. At alpha 0 the button is not shown but still clicks.
    const struct {
        const char* Name;
        std::function<void(bool)> Switch;
        bool Clicks, PassesThrough, IsShown;
    } cases[] = {
        {"alpha", [&](bool isOn) { group.SetAlpha(isOn); }, true, false, false},
        {"interactable", [&](bool isOn) { group.SetInteractable(isOn); }, false, false, true},
        {"blocks input", [&](bool isOn) { group.SetBlocksInput(isOn); }, false, true, true},
        {"own switch", [&](bool isOn) { button.SetInteractable(isOn); }, false, false, true},
        {"canvas", [&](bool isOn) { upper.SetEnabled(isOn); }, false, true, false},
        {"canvas input", [&](bool isOn) { upper.SetTakesInput(isOn); }, false, true, true},
        {"sort order", [&](bool isOn) { upper.SetSortOrder(isOn ? 1 : -1); }, false, true, true},
        {"scale", [&](bool isOn) { group.Owner().SetLocalScale(Vec3(isOn)); }, false, true, false},
    };
    for (const auto& off : cases) {
        SCOPED_TRACE(off.Name);
        off.Switch(false);
        Tap({640, 360});
        // Taking the count and resetting it in one step starts each case from zero. A click must
        // be counted exactly once to equal true.
        EXPECT_EQ(std::exchange(_clicks, 0), off.Clicks);
        EXPECT_EQ(!std::exchange(below.Heard, {}).empty(), off.PassesThrough);
        EXPECT_EQ(canvas::IsShown(button.Owner()), off.IsShown);
        EXPECT_TRUE(button.IsRunning());
        // Switched back on, so that the next case tests its own switch alone.
        off.Switch(true);
    }
}

TEST_F(PointerTest, AButtonClicksOnlyUnderTheFingerAndMayDestroyItself) {
    Time::SetScale(0);
    const Handle<Button> button = CountingButton(_root, box::Sized(200, 20));
    // Turned upright, the button covers x from 630 to 650 and y from 260 to 460. The tap at x =
    // 720 would hit it only if the turn were ignored.
    button->Owner().SetLocalEuler({0, 0, 90});
    // The handle is copied into the listener, and it becomes empty once the button is gone, which
    // the last check relies on.
    button->ListenForLife(button->OnClick, [button] { button->Owner().Destroy(); });
    Tap({720, 360});
    Down({640, 440});
    Move({640, 600});
    Up();
    EXPECT_EQ(_clicks, 0);

    // This finger is still holding the button when the other one destroys it. Its release must
    // then do nothing.
    Down({640, 300}, 1);
    Tap({640, 440});
    Up(1);
    EXPECT_EQ(_clicks, 1);
    EXPECT_FALSE(button);
}

TEST_F(PointerTest, AListScrollsInsteadOfClickingClipsItsTouchesAndComesToRestInside) {
    ScrollView& view = Put<ScrollView>(_root, box::Sized(200));
    view.Content().Owner().Add<Layout>();
    for (int count = 0; count < 5; ++count) CountingButton(view.Content().Owner(), box::Sized(Auto, 100));
    // The view covers y from 260 to 460 and shows two items of 100. The third, at 160 to 260, lies
    // under this tap but is clipped.
    Tap({640, 200});
    EXPECT_EQ(_clicks, 0) << "the third item lies outside the view";

    Down({640, 300});
    Move({640, 304});
    Up();
    EXPECT_EQ(_clicks, 1) << "a trembling finger still taps";

    Down({640, 300});
    Move({640, 380});
    // The content follows the finger one to one once the move is long enough to be a drag, and the
    // drag cancels the click.
    EXPECT_NEAR(view.Offset(), 80, 0.01f);
    Up();
    RunFor(2);
    EXPECT_EQ(_clicks, 1);
    // Five items make 500, less the 200 of the view, so 300 is the furthest offset.
    EXPECT_NEAR(view.Offset(), 300, 0.01f) << "flung to the end";

    view.Reveal(Rect::Of(view.Content().Owner().Child(1)));
    // The second item spans 100 to 200 of the content. Coming from below, the shortest way to show
    // it whole is to bring its top to the view's top.
    EXPECT_NEAR(view.Offset(), 100, 0.01f);
}

TEST_F(PointerTest, AWholeSliderReportsEachStepOnce) {
    Slider& slider = Put<Image>(_root, box::Sized(800, 40)).Owner().Add<Slider>(SliderRange{1, 9, true});
    std::vector<float> values;
    slider.ListenForLife(slider.OnValueChanged, [&](float value) { values.push_back(value); });
    // The slider runs from x = 240 to 1040, so each of its 8 steps is 100 wide. The press lands on
    // 5, while x = 670 gives 5.3 and is still 5, so nothing is reported.
    Down({640, 360});
    Move({670, 360});
    // This gives 5.7, which rounds to 6. The finger has left the slider, but the drag goes on. The
    // last move passes the end and is held at 9, reported once without 7 and 8.
    Move({710, 100});
    Move({1270, 100});
    EXPECT_THAT(values, ElementsAre(5, 6, 9));
}

} // namespace

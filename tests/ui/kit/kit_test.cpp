/*
 * Checks two promises of the widget kit on a test canvas: that Escape closes open windows from the
 * top down, and that visible controls can be listed with their names and texts. Input goes through
 * simulated keys and taps, with frames run so that the widgets can react.
 */
#include "ui/kit/kit.h"

#include "engine/input/desktop_controls.h"
#include "support/canvas_test.h"

using namespace engine;
using namespace sequora;

namespace {

class KitTest : public CanvasTest {
protected:
    // The window does not hide itself when its close button is clicked. This listener does it, and
    // Escape in the test below reaches it through the same button.
    kit::WindowParts SelfClosingWindow(Object& screen) {
        const kit::WindowParts window = kit::AddWindow(screen, "Window", {.CloseButton = "Close"});
        window.Group.ListenForLife(window.Close->OnClick, [&group = window.Group] { group.SetShown(false); });
        return window;
    }

    void PressEscape() {
        // The key is released as well as pressed, so a second call counts as a new press and not
        // as one long hold.
        for (const bool isDown : {true, false}) {
            Input::Current().SetKey(Key::Escape, isDown);
            RunFrames(3);
        }
    }
};

TEST_F(KitTest, EscapeClosesTheTopWindowAndTheLastOneTakesTheCursorWithIt) {
    Make<MouseCapture>();
    const kit::WindowParts lower = SelfClosingWindow(_root);
    const kit::WindowParts upper = SelfClosingWindow(Make<Canvas>(1).Owner());
    PressEscape();
    EXPECT_EQ(upper.Group.Alpha(), 0);
    EXPECT_EQ(lower.Group.Alpha(), 1);
    // One window is still open, so the cursor must stay free; capture is wanted again once the
    // last one closes.
    EXPECT_FALSE(MouseCapture::IsWanted());

    PressEscape();
    EXPECT_EQ(lower.Group.Alpha(), 0);
    EXPECT_TRUE(MouseCapture::IsWanted());
}

TEST_F(KitTest, ControlsAreListedByNameWithTheTextsOnThem) {
    Object& row = kit::AddRow(_root, {.Box = box::At(anchor::Center)});
    Button& buy = kit::AddButton(row, "Buy", {.Icon = "kit/cart"});
    kit::CaptionOf(buy).SetText("Buy");
    kit::AddPrice(kit::FaceOf(buy).Owner(), "250");
    buy.SetInteractable(false);
    Toggle& sound = kit::AddToggle(row, "Sound");
    Tap(sound.Owner());
    EXPECT_TRUE(sound.IsOn());

    const std::vector<canvas::Element> elements = canvas::VisibleElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].Name, "Buy");
    // The caption and the price are separate texts on one button, and the listing joins them with
    // a space. A disabled button is still listed.
    EXPECT_EQ(elements[0].Text, "Buy 250");
    EXPECT_FALSE(elements[0].IsInteractable);
    EXPECT_FALSE(elements[0].Overflows);
    EXPECT_EQ(elements[1].Name, "Sound");
    EXPECT_TRUE(elements[1].IsInteractable);
}

} // namespace

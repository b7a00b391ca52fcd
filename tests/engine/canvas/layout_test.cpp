/*
 * Places boxes on a canvas and compares the screen areas they end up with. The expected numbers
 * are left, bottom, right and top in pixels, with y pointing up, on a screen of 1280 by 720 unless
 * a test resizes it. Most tests then change the screen, the children or their order, and measure
 * again to see that the layout follows.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

class LayoutTest : public CanvasTest {
protected:
    static Object& Child(Object& parent, const Box& box) { return Rect::Create(parent, "Child", box).Owner(); }
};

TEST_F(LayoutTest, AnchorsFollowTheSafeAreaOfEveryScreen) {
    Object& corner = Child(_root, box::At(anchor::TopRight, {-10, -10}, {100, 50}));
    // The insets are left, top, right and bottom: 1280 - 30 gives the right edge 1250, and 720 -
    // 20 gives the top edge 700.
    Object& inset = Child(_root, box::Fill({10, 20, 30, 40}));
    EXPECT_THAT(AreaOf(corner), Covers(1170, 660, 1270, 710));
    EXPECT_THAT(AreaOf(inset), Covers(10, 40, 1250, 700));

    // The scale is 640 / 1280 = 0.5, so the margin of 10 becomes 5 and the box is 50 by 25.
    Screen::Resize(640, 480);
    EXPECT_THAT(AreaOf(corner), Covers(585, 450, 635, 475)) << "4:3 keeps the reference width";

    // The scale is 1440 / 720 = 2. The right edge is 3360 less the unsafe 60 and a doubled margin
    // of 20, which gives 3280.
    Screen::Resize(3360, 1440, {{100, 0}, {60, 0}});
    EXPECT_THAT(AreaOf(corner), Covers(3080, 1320, 3280, 1420)) << "21:9 keeps the reference height";
    EXPECT_THAT(AreaOf(inset), Covers(120, 80, 3240, 1400));
}

TEST_F(LayoutTest, APoseSetOnTheObjectMovesTheAnchoredPosition) {
    Rect& rect = Rect::Create(_root, "Marker", box::At(anchor::TopLeft, {}, {10, 10}));
    rect.Owner().SetPosition({100, 700, 0});
    // The anchor is the top left corner at y = 720, so a position of 700 lies 20 below it.
    EXPECT_THAT(rect.AnchoredPosition(), IsNear(Vec2(100, -20), 0.01f));

    Screen::Resize(1280, 960);
    RunFrames();
    // The anchored offset is what is kept: the top is now at 960, and 960 - 20 = 940.
    EXPECT_THAT(rect.Owner().Position(), IsNear(Vec3(100, 940, 0), 0.01f));

    // A new parent means a new anchor point, yet the object must stay where it was, even after the
    // layout has run.
    rect.Owner().SetParent(Child(_root, box::Sized(200)));
    RunFrames();
    EXPECT_THAT(rect.Owner().Position(), IsNear(Vec3(100, 940, 0), 0.01f));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndFollowsChangesAmongItsChildren) {
    const LayoutOptions options{.Kind = Flow::Row, .Gap = 10, .Padding = 5};
    Object& row = Put<Layout>(_root, box::At(anchor::BottomLeft, {}, {430, 60}), options).Owner();
    Object& fixed = Child(row, box::Sized(100, 20));
    Object& single = Child(row, box::Grow());
    Object& twice = Child(row, box::Grow(2));
    Object& floating = Child(row, box::Fill());
    EXPECT_THAT(AreaOf(fixed), Covers(5, 20, 105, 40));
    // Of 430, the padding takes 10, two gaps 20 and the fixed child 100. The remaining 300 is
    // shared 1 to 2, as 100 and 200.
    EXPECT_THAT(AreaOf(single), Covers(115, 5, 215, 55));
    EXPECT_THAT(AreaOf(twice), Covers(225, 5, 425, 55));
    // A child with a fill box takes no part in the row: it uses up no room or gap and ignores the
    // padding.
    EXPECT_THAT(AreaOf(floating), Covers(0, 0, 430, 60));

    twice.SetActive(false);
    // An inactive child gives back its gap as well, so 430 - 10 - 10 - 100 = 310 is left for this
    // one.
    EXPECT_THAT(AreaOf(single), Covers(115, 5, 425, 55));
    single.SetSiblingIndex(0);
    EXPECT_THAT(AreaOf(single), Covers(5, 5, 315, 55));
    fixed.Destroy();
    // Destruction is given a frame before measuring, unlike the changes above.
    RunFrames();
    EXPECT_THAT(AreaOf(single), Covers(5, 5, 425, 55));
}

TEST_F(LayoutTest, AnAutoColumnGrowsWithItsTextEvenIfThatChangedWhileHidden) {
    Object& column = Put<Layout>(_root, box::At(anchor::TopLeft, {}, {120, Auto})).Owner();
    Text& text = Put<Text>(column, {}, "Short", TextStyle{.Size = 20, .LineHeight = 1});
    Object& below = Child(column, box::Sized(Auto, 30));
    // One line of size 20 ends at 720 - 20 = 700, and the next child starts there.
    EXPECT_THAT(AreaOf(below), Covers(0, 670, 120, 700));

    column.SetActive(false);
    // At a width of 120 each word takes its own line, so the text is 60 high. The column must
    // notice on its return, though the change came while it was inactive.
    text.SetText("quarantine quarantine quarantine");
    RunFrames();
    column.SetActive(true);
    EXPECT_THAT(AreaOf(below), Covers(0, 630, 120, 660));
    EXPECT_THAT(AreaOf(column), Covers(0, 630, 120, 720));
}

TEST_F(LayoutTest, AGridWrapsAndStandsStillWhileDisabled) {
    const LayoutOptions options{.Kind = Flow::Grid, .Gap = 10, .Align = anchor::TopLeft, .Cell = {100, 50}};
    Layout& grid = Put<Layout>(_root, box::At(anchor::TopLeft, {}, {250, Auto}), options);
    Object& first = Child(grid.Owner(), {});
    Child(grid.Owner(), {});
    Object& third = Child(grid.Owner(), {});
    // Two cells and a gap take 210 of the 250, and a third would need 320. It wraps to the second
    // row, whose top is 720 - 50 - 10 = 660.
    EXPECT_THAT(AreaOf(third), Covers(0, 610, 100, 660));

    grid.SetEnabled(false);
    // The new order must have no effect until the grid is enabled again. Then the third child
    // takes the first cell and pushes the first one into the second.
    third.SetSiblingIndex(0);
    EXPECT_THAT(AreaOf(third), Covers(0, 610, 100, 660));
    grid.SetEnabled(true);
    EXPECT_THAT(AreaOf(first), Covers(110, 670, 210, 720));
}

} // namespace

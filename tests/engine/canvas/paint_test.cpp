/*
 * Paints every canvas into a list of batches and judges the result by its geometry: how much
 * surface the triangles cover, where their centre lies, and how many vertices there are. An empty
 * list stands for nothing painted. The tests cover image fills, batching and alpha, world
 * canvases, lines, and what a disabled canvas still does.
 */
#include "engine/canvas/canvases.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/polyline.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

class PaintTest : public CanvasTest {
protected:
    static BatchList Paint() {
        BatchList batches;
        Canvases::Current().Paint(batches);
        return batches;
    }

    /// The painted surface, and its centre of mass.
    static std::pair<float, Vec2> Measure(const Batch& batch) {
        float surface = 0;
        Vec3 moment(0);
        // Every three indices make a triangle. Half the length of the cross product is its area,
        // and its centre counts by that area. Overlapping triangles would be counted twice, and a
        // batch without any surface has no centre to divide out.
        for (std::size_t index = 0; index < batch.Indices.size(); index += 3) {
            const auto corner = [&](int which) { return batch.Vertices[batch.Indices[index + which]].Position; };
            const float part = Length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            surface += part;
            moment += (corner(0) + corner(1) + corner(2)) / 3.0f * part;
        }
        return {surface, moment / surface};
    }
};

TEST_F(PaintTest, EachKindOfFillCoversItsShareOfASlicedImage) {
    Image& image = Put<Image>(_root, box::At(anchor::BottomLeft, {}, {120, 120}), "kit/plate");
    const struct {
        FillKind Kind;
        float Fill;
        Vec2 Center;
    } cases[] = {
        {FillKind::FromLeft, 0.25f, {15, 60}},  {FillKind::FromRight, 0.25f, {105, 60}},
        {FillKind::FromBottom, 0.5f, {60, 30}}, {FillKind::FromTop, 0.5f, {60, 90}},
        {FillKind::Clockwise, 0.25f, {90, 90}}, {FillKind::CounterClockwise, 0.25f, {30, 90}},
        {FillKind::Clockwise, 0.75f, {70, 50}}, {FillKind::CounterClockwise, 0.5f, {30, 60}},
    };
    for (const auto& each : cases) {
        image.SetFillKind(each.Kind);
        image.SetFill(each.Fill);
        const auto [surface, center] = Measure(Paint().at(0));
        // The whole plate is 14400 square pixels. Slicing must neither leave gaps nor overlap,
        // whatever the fill.
        EXPECT_NEAR(surface, each.Fill * 120 * 120, 1);
        EXPECT_THAT(center, IsNear(each.Center, 0.1f));
    }
}

TEST_F(PaintTest, AlphasMultiplyAndSpritesAndTextOfAllCanvasesShareOneBatch) {
    Group& outer = Put<Group>(_root, {});
    Group& inner = Put<Group>(outer.Owner(), {});
    Put<Image>(inner.Owner(), {}, "kit/check", Color::White().WithAlpha(0.8f));
    Put<Text>(Make<Canvas>(1).Owner(), {}, "Day 检");
    outer.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    const BatchList batches = Paint();
    ASSERT_EQ(batches.size(), 1u);
    // Four corners each for the image and the four visible letters. The space makes no quad.
    EXPECT_EQ(batches[0].Vertices.size(), 5u * 4);
    // The image comes first, as the text is on a canvas of a higher order. Its alpha is 0.8 * 0.5
    // * 0.5 = 0.2, and 0.2 * 255 = 51.
    EXPECT_EQ(batches[0].Vertices[0].Tint[3], 51);

    outer.SetAlpha(0);
    // A fully transparent image is left out altogether, and only the letters remain.
    EXPECT_EQ(Paint().at(0).Vertices.size(), 4u * 4);
}

TEST_F(PaintTest, AWorldCanvasIsPaintedOnlyForANearCameraInFrontOfIt) {
    Object& eye = Make<Camera>().Owner();
    Canvas& sign = Put<Canvas>(Object::Create("Wall"), box::Sized(2), CanvasSpace::World);
    sign.Owner().Add<Image>();
    eye.SetPosition({0, 0, -5});
    EXPECT_TRUE(Paint().at(0).InWorld);
    EXPECT_EQ(canvas::HitTest({0, 0}), nullptr);

    // One unit beyond the draw distance, still looking straight at the sign.
    eye.SetPosition({0, 0, -sign.DrawDistance() - 1});
    EXPECT_TRUE(Paint().empty());
    // Near again and turned towards the sign, but behind it, so only the side can be the reason
    // that nothing is painted.
    eye.SetPose({0, 0, 5}, FromEuler({0, 180, 0}));
    EXPECT_TRUE(Paint().empty());
}

TEST_F(PaintTest, ALineCoversItsLengthTimesItsWidthAlongItsPoints) {
    Polyline& wave = Put<Polyline>(_root, box::At(anchor::BottomLeft, {100, 100}, {200, 100}), 4.0f);
    wave.SetPoints({{0, 0}, {100, 0}, {200, 0}});
    RunFrames();
    const auto [straight, middle] = Measure(Paint().at(0));
    // Its smooth edges take half a pixel more on each side.
    EXPECT_NEAR(straight, 200 * (4 + 1), 20);
    // The points count from the lower left corner of the box at (100, 100), so the middle of a 200
    // long line is at x = 200.
    EXPECT_THAT(middle, IsNear(Vec2(200, 100), 2));

    wave.SetPoints({{0, 0}, {100, 60}, {200, 0}});
    RunFrames();
    EXPECT_GT(Measure(Paint().at(0)).first, 1.05f * straight) << "a bent line is longer";
}

/// Counts its updates.
class Ticker : public Behaviour {
public:
    int Ticks = 0;

private:
    void Update() override { ++Ticks; }
};

TEST_F(PaintTest, ADisabledCanvasPaintsNothingButKeepsItsComponentsRunning) {
    Image& image = Put<Image>(_root, box::Sized(100), "kit/plate");
    Ticker& ticker = image.Owner().Add<Ticker>();
    RunFrames();
    ASSERT_FALSE(Paint().empty());
    // Only the canvas component is switched off. Its object stays active, so behaviours below it
    // must go on updating.
    _root.Get<Canvas>()->SetEnabled(false);
    RunFrames(3);
    EXPECT_TRUE(Paint().empty());
    EXPECT_FALSE(canvas::IsShown(image.Owner()));
    // One frame before the switch and three after it.
    EXPECT_EQ(ticker.Ticks, 4);
    _root.Get<Canvas>()->SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(Paint().empty());
}

TEST_F(PaintTest, AnUnknownSpriteIsAnErrorThatNamesIt) {
    Put<Image>(_root, {}, "kit/nothing");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("kit/nothing")));
}

} // namespace

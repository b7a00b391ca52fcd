#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "studio_module/tooltips/tooltips.h"
#include "support/canvas_test.h"

namespace sequora::studio::tooltips {
namespace {

using namespace engine;
using testing::ElementsAre;

class StudioTooltips : public CanvasTest {
protected:
    StudioTooltips() {
        Object& service = Object::Create("Tooltips");
        service.Add<Tooltips>().Initialize();
        Rect& container = Rect::Create(_root, "Container");
        Object& handler = Object::Create("Handler");
        handler.SetActive(false);
        TooltipHandler::Build(handler, container);
        handler.SetActive(true);
        RunFrames();
        target = &Rect::Create(_root, "Target", box::At(anchor::Center, {100, 50}, {80, 40}));
        Rect::LayOutNow();
    }

    Rect* target = nullptr;
};

TEST_F(StudioTooltips, AnUnlistedTemplateFallsBackToTheDefaultOne) {
    Tooltip* tooltip = Tooltips::ShowTooltip("Hello", target, Orientation::Above, "fancy");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->Owner().Find("TooltipText")->Get<Text>()->GetText(), "Hello");
}

TEST_F(StudioTooltips, ATemplateThatBuildsNoTooltipAlsoFallsBackToTheDefaultOne) {
    TooltipsSettings& settings = TooltipsSettings::Instance();
    settings.templates.insert(settings.templates.begin(),
                              {"plain", TemplateObject{"Plain", [](Object& object) -> Object& { return object; }}});
    Tooltip* tooltip = Tooltips::ShowTooltip("Hello", target, Orientation::Above, "plain");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->Owner().Find("TooltipText")->Get<Text>()->GetText(), "Hello");
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(StudioTooltips, ARightHandTooltipStandsBesideTheTargetWithItsTipTurned) {
    Tooltip& tooltip = *Tooltips::ShowTooltip("Right", target, Orientation::Right);
    EXPECT_EQ(tooltip.Pivot(), Vec2(0, 0.5f));
    Rect::LayOutNow();
    const float distance = tooltip.OffsetTarget() + tooltip.TipLength();
    EXPECT_GT(tooltip.TipLength(), 0);
    const Area shown = AreaOf(tooltip.Owner());
    EXPECT_NEAR(shown.Min.x, AreaOf(target->Owner()).Center().x + distance, 0.5f);
    EXPECT_NEAR(shown.Center().y, AreaOf(target->Owner()).Center().y, 0.5f);
    EXPECT_NEAR(tooltip.Owner().Find("Tip")->LocalEuler().z, 270, 0.1f) << "-90 degrees, read back in 0..360";

    const Vec2 before = Rect::Of(tooltip.Owner()).AnchoredPosition();
    tooltip.SetOffsetScreen(40);
    EXPECT_EQ(Rect::Of(tooltip.Owner()).AnchoredPosition(), before);
}

TEST_F(StudioTooltips, OnEverySideTheTipPointsAtTheTarget) {
    for (const Orientation side : {Orientation::Above, Orientation::Below, Orientation::Left, Orientation::Right}) {
        Tooltip& tooltip = *Tooltips::ShowTooltip("Side", target, side);
        Rect::LayOutNow();
        Object& tip = *tooltip.Owner().Find("Tip");
        // The drawing's point is the middle of the tip's far edge from its pivot.
        const Vec3 point = tip.TransformPoint({0, -Rect::Of(tip).Size().y, 0});
        const Vec2 towards = glm::normalize(Vec2(point - tip.Position()));
        const Vec2 wanted = glm::normalize(AreaOf(target->Owner()).Center() - Vec2(tip.Position()));
        EXPECT_GT(glm::dot(towards, wanted), 0.9f) << static_cast<int>(side);
        tooltip.Owner().Destroy();
    }
}

TEST_F(StudioTooltips, APivotMustLieOnOneEdgeAwayFromTheCorners) {
    const std::pair<Vec2, bool> cases[] = {
        {{0.85f, 1}, true}, {{0, 0.5f}, true}, {{0, 0}, false}, {{1, 1}, false}, {{0.5f, 0.5f}, false}};
    for (const auto& [pivot, isValid] : cases) EXPECT_EQ(Tooltips::IsPivotValid(pivot), isValid);
    Orientation side = Orientation::Left;
    EXPECT_TRUE(Tooltips::TryPivotToOrientation({0.85f, 1}, side));
    EXPECT_EQ(side, Orientation::Below);
    EXPECT_FALSE(Tooltips::TryPivotToOrientation({0, 0}, side));
    EXPECT_EQ(side, Orientation::Above);

    EXPECT_EQ(Tooltips::ShowTooltip("Corner", target, Vec2(1, 1))->Pivot(), Vec2(0));
    EXPECT_THAT(TakeErrors(), ElementsAre("Wrong pivot $(1, 1)! (Tooltip)"));
    EXPECT_EQ(Tooltips::ShowTooltip("Nowhere", nullptr), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("You didn't set target for tooltip!"));
}

TEST_F(StudioTooltips, WithoutAContainerTheTooltipIsNotPlaced) {
    Tooltips::SetParent(nullptr);
    Tooltip* tooltip = Tooltips::ShowTooltip("Loose", target);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(Rect::Of(tooltip->Owner()).AnchoredPosition(), Vec2(0));
}

TEST_F(StudioTooltips, LookupsAreKeptPerIdAndTheDefaultSettingsHaveNoTemplate) {
    TooltipsSettings& settings = TooltipsSettings::Instance();
    TemplateObject found;
    EXPECT_TRUE(settings.TryGetTemplate("default", found));
    settings.templates.clear();
    EXPECT_TRUE(settings.TryGetTemplate("default", found)) << "served from the cache";

    TooltipsSettings bare;
    EXPECT_FALSE(bare.TryGetTemplate("default", found));
    EXPECT_FALSE(bare.GetTemplate("any"));
}

} // namespace
} // namespace sequora::studio::tooltips

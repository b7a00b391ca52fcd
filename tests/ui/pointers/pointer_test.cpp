/*
 * Places world targets around a fixed camera and checks where the pointer canvas draws their
 * icons, arrows and distances. Targets arrive either directly through SetTarget or through events
 * from health kits, the tutorial, boss fights and the camp, and all of them share one rule: a kind
 * of pointer has at most one live pointer. Pointers follow their targets from frame to frame, so
 * tests run a few frames after moving or destroying one. Positions on the canvas are measured from
 * its centre.
 */
#include "combat/fight/boss_fight_handler.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "player/health/health_kit_interactable.h"
#include "support/world_test.h"
#include "ui/kit/kit.h"
#include "ui/pointers/pointer.h"
#include "ui/pointers/pointer_canvas.h"
#include "ui/pointers/pointer_settings.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"

namespace sequora {
namespace {

using namespace engine;

/// A camera at the origin looking along +Z, and the pointers measuring from just ahead of it.
class WorldPointers : public WorldTest {
protected:
    WorldPointers() {
        Object::Create("Canvas").Add<Canvas>();
        Object& eye = Object::Create("Eye");
        eye.Add<Camera>();
        // Distances are measured from this point, 0.3 ahead of the camera. That is why targets
        // stand at depths such as 10.3 or 3.3, for distances of 10 and 3.
        Object& origin = eye.AddChild("PointerOrigin", {0, 0, 0.3f});
        canvas = Instantiate(Template<PointerCanvas>{
            "PointerCanvas", [&origin](Object& object) -> auto& { return PointerCanvas::Build(object, origin);
    }});
RunFrames(1);
} // namespace

Handle<PointerCanvas> canvas;
const PointerSettingsSO& settings = PointerSettingsSO::Load();
}; // namespace sequora

TEST_F(WorldPointers, ATargetInViewHasTheIconOnItAndATargetBehindHasItAtAnEdgeWithItsArrow) {
    Object& ahead = Object::Create("Ahead");
    ahead.SetPosition({0, 0, 10.3f});
    canvas->SetTarget(PointerTypes::Default, ahead);
    RunFrames(2);
    const Pointer& pointer = *canvas->Find(PointerTypes::Default);
    EXPECT_THAT(pointer.IconPosition(), IsNear(Vec2(0), 0.5f));
    EXPECT_FALSE(pointer.IsAtEdge());
    // The icon's scale runs in a straight line from NearScale at distance 0 to FarScale at
    // MaxDistance and stays there beyond it. The target is 10 away.
    const float scale =
        settings.NearScale + (settings.FarScale - settings.NearScale) * std::min(10 / settings.MaxDistance, 1.f);
    EXPECT_NEAR(pointer.IconScale(), scale, 1e-4f);

    Object& behind = Object::Create("BehindLeft");
    behind.SetPosition({-4, 0, -6});
    canvas->SetTarget(PointerTypes::Aid, behind);
    RunFrames(2);
    const Pointer& edge = *canvas->Find(PointerTypes::Aid);
    EXPECT_TRUE(edge.IsAtEdge());
    const Vec2 half = Canvas::ReferenceSize / 2.f;
    EXPECT_LT(edge.IconPosition().x, -half.x + 100) << "held at the left edge";
    // The band is centred on 90 degrees, which is an arrow pointing left, with 30 degrees of room
    // because the target is behind as well as to the side.
    EXPECT_GE(edge.ArrowAngle(), 60);
    EXPECT_LE(edge.ArrowAngle(), 120);
}

TEST_F(WorldPointers, TheDistanceCountsHeightALittleMoreThanItMeasures) {
    // An offset of 3 across and 2 up measures about 3.61 in a straight line, but 3.78 is
    // displayed. The target below has the same 3 and 2 from the origin, so its label reads 3.8.
    EXPECT_NEAR(Pointer::DisplayedMeters({3, 2, 0}, 1), 3.78f, 0.01f);
    Object& target = Object::Create("Up");
    target.SetPosition({0, 2, 3.3f});
    canvas->SetTarget(PointerTypes::Symptom, target);
    RunFrames(2);
    EXPECT_EQ(canvas->Find(PointerTypes::Symptom)->DistanceText(), "3.8  m");

    // The target is now 1 unit from the origin, and the label is emptied instead of showing a
    // small number.
    target.SetPosition({0, 0, 1.3f});
    RunFrames(2);
    EXPECT_EQ(canvas->Find(PointerTypes::Symptom)->DistanceText(), "") << "too near to be worth the words";
}

TEST_F(WorldPointers, OneLivePointerOfAKindKeepsItsTargetAndALostTargetFreesTheKind) {
    Object& first = Object::Create("FirstKit");
    Object& second = Object::Create("SecondKit");
    HealthKitInteractable::OnChangeActiveState.Raise(first, true);
    HealthKitInteractable::OnChangeActiveState.Raise(second, true);
    ASSERT_EQ(canvas->LiveCount(), 1);
    EXPECT_EQ(canvas->Find(PointerTypes::Aid)->Target(), &first);

    // The second kit was refused and not remembered, so freeing the kind leaves no live pointer
    // until that kit raises its event again.
    HealthKitInteractable::OnChangeActiveState.Raise(first, false);
    EXPECT_EQ(canvas->LiveCount(), 0);
    HealthKitInteractable::OnChangeActiveState.Raise(second, true);
    EXPECT_EQ(canvas->Find(PointerTypes::Aid)->Target(), &second);

    Tutorial::OnSetPointer.Raise(PointerTypes::Interactable, first, {}, "Here");
    // Nothing announces that the target is gone. The pointer has to notice it during the next
    // frames and free its kind, while the one on the second kit stays.
    first.Destroy();
    RunFrames(2);
    EXPECT_EQ(canvas->Find(PointerTypes::Interactable), nullptr);
    EXPECT_EQ(canvas->LiveCount(), 1);
    Tutorial::OnSetPointer.Raise(PointerTypes::Interactable, second, {}, "");
    EXPECT_EQ(canvas->LiveCount(), 2) << "the kind is free again";
}

TEST_F(WorldPointers, TheCampsHintsPointAtTheirSpotsUnlessTheRewardChestHoldsThePointer) {
    Object& chest = Object::Create("Chest");
    BossFightHandler::OnSpawnBossRewardChest.Raise(chest);
    // The camp's hint uses the same kind of pointer as the chest, so it is turned away while the
    // chest holds it.
    CampZone::OnCampFoodTutorial.Raise({5, 0, 5});
    EXPECT_EQ(canvas->Find(PointerTypes::Default)->Target(), &chest);

    BossFightHandler::OnExitBossFightMode.Raise();
    CampZone::OnCampFoodTutorial.Raise({5, 0, 5});
    const Pointer* camp = canvas->Find(PointerTypes::Default);
    ASSERT_NE(camp, nullptr);
    // The hint gives a position and no object, so the canvas supplies a target of its own standing
    // at that spot.
    EXPECT_THAT(camp->Target()->Position(), IsNear(Vec3(5, 0, 5), 1e-4f));
    CampZone::OnCampAidTutorial.Raise({-5, 0, 5});
    EXPECT_THAT(camp->Target()->Position(), IsNear(Vec3(5, 0, 5), 1e-4f)) << "a live pointer keeps its spot";

    CampAutoResourceHandler::OnBuyCampResource.Raise();
    // Two classes raise an event of the same name. The automatic refill must leave the pointer
    // alone, and the purchase at the resource house must remove it.
    EXPECT_EQ(canvas->Find(PointerTypes::Default), camp) << "the night's refill is no answer to the hint";
    CampResourceHouse::OnBuyCampResource.Raise();
    EXPECT_EQ(canvas->Find(PointerTypes::Default), nullptr) << "a purchase at the store is";
}

TEST_F(WorldPointers, PointersWaitingAtAnEdgeKeepOffTheThumbsControlsAndOffOneAnother) {
    // A ring where the movement pad rests, at the left edge about the middle of the screen.
    Object& pad = kit::AddBox(canvas->Owner(), "Pad", box::Around(anchor::Left, {40, 0}, Vec2(240)));
    // The pad is registered as an area to avoid. It has to be active to count, as the end of the
    // test shows.
    canvas->KeepClearOf(pad);
    const Screen::Area safe = Screen::SafeArea();
    const Vec2 centre = (safe.Min + safe.Max) * 0.5f;
    const Area screenPad = Rect::Of(pad).ScreenArea();
    // Footprints are in canvas units from the centre, while the pad's area is in screen pixels, so
    // it is shifted by the safe area's centre and divided by the scale. At a scale of 2, a side
    // 300 pixels left of the centre becomes -150.
    const Area padArea{(screenPad.Min - centre) / Canvas::ScaleFactor(),
                       (screenPad.Max - centre) / Canvas::ScaleFactor()};

    Object& behind = Object::Create("BehindLeft");
    behind.SetPosition({-4, 0, -6});
    canvas->SetTarget(PointerTypes::Aid, behind);
    // Both kinds aim at the same object, so without spacing they would land on the same place at
    // the edge.
    canvas->SetTarget(PointerTypes::Tool_Thermometer, behind);
    RunFrames(3);
    std::vector<Area> footprints;
    for (const PointerTypes type : {PointerTypes::Aid, PointerTypes::Tool_Thermometer}) {
        const Pointer& pointer = *canvas->Find(type);
        ASSERT_TRUE(pointer.IsAtEdge());
        EXPECT_LT(pointer.IconPosition().x, -Canvas::ReferenceSize.x / 2 + 100) << "still at the left edge";
        EXPECT_TRUE(pointer.Footprint().Intersection(padArea).IsEmpty()) << "off the pad";
        // Each footprint is compared with those already collected, so every pair is checked once.
        for (const Area& other : footprints) EXPECT_TRUE(pointer.Footprint().Intersection(other).IsEmpty());
        footprints.push_back(pointer.Footprint());
    }

    pad.SetActive(false);
    RunFrames(2);
    // The target is level with the camera, so its natural place is about halfway up the left edge,
    // where the pad was pushing it away.
    EXPECT_LT(std::abs(canvas->Find(PointerTypes::Aid)->IconPosition().y), 60) << "back where its arrow points";
}

} // namespace
} // namespace sequora

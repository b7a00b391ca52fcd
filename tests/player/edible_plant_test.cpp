/*
 * Follows a berry bush from the look that offers it, through picking and eating, to its return on
 * the next day. The fixture places the bush in front of the eye and a mouth point under it, to
 * which the picked sprig travels. The save ties the two tests together: picking writes the day
 * into it, and the bush compares that with the current day to know whether it is ripe.
 */
#include "economy/levels/player_level_system.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/pool.h"
#include "foundation/day_manager.h"
#include "player/interaction/interaction_handler.h"
#include "player/interaction/interaction_view.h"
#include "player/player_test.h"
#include "player/tools/consumable_plant.h"
#include "player/world/edible_plant.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using namespace engine;

/// The berries just ahead at eye height, with the player's level counting.
class EdiblePlantTest : public PlayerTest {
protected:
    EdiblePlantTest() {
        Instantiate(Template<PlayerLevelSystem>{"Levels", PlayerLevelSystem::Build});
        Object& mouth = Eye().AddChild("Mouth", {0, -0.1f, 0.32f});
        _plant = Instantiate(Template<EdiblePlant>{"EdiblePlant",
                                                   [&](Object& object) -> EdiblePlant& {
                                                       Object& crop = object.AddChild("Crop", {0, 0.5f, 0});
                                                       return EdiblePlant::Build(object, crop, mouth);
                                                   }},
                             {.Position = Vec3(0, 1.05f, 1.2f)});
        _mouth = mouth;
        // Published once the level system and the plant both exist, so that both can receive it.
        // The wait after it lets the player's look find the berries.
        PublishSave();
        RunFor(0.3f);
    }

    InteractionHandler& Handler() const { return Player().Interaction(); }
    std::string Label() const {
        return Controls().InteractionButton().Owner().Require("Action").Get<Text>()->GetText();
    }
    // The layout is brought up to date before the centre is read, and press and lift fall in
    // separate frames so that the button sees both.
    void TapButton() {
        Rect::LayOutNow();
        const Vec2 centre = Rect::Of(Controls().InteractionButton().Owner()).ScreenArea().Center();
        Input::Current().PressFinger(7, centre);
        RunFrames();
        Input::Current().LiftFinger(7);
        RunFrames();
    }
    // Null when there is none. A sprig that was released to the pool may still be found, so the
    // tests that expect none also ask the pool.
    Object* Sprig() const { return _mouth->Find("ConsumablePlant"); }

    Handle<EdiblePlant> _plant;
    Handle<Object> _mouth;
};

TEST_F(EdiblePlantTest, TheBerriesArePickedByTheButtonComeUpToTheMouthAndAreEatenForExperience) {
    ASSERT_EQ(Handler().CurrentType(), InteractionTypes::Eat);
    EXPECT_EQ(Label(), "Eat");
    Recorder crosshair(InteractionHandler::OnStartLookAtSomething);
    // The look began before the recorder did, so the same type is set again to have the crosshair
    // text announced once more.
    Handler().SetInteractionType(InteractionTypes::Eat);
    ASSERT_EQ(crosshair.Count(), 1);
    EXPECT_EQ(std::get<1>(crosshair.Calls[0]), "Sea buckthorn");

    const float exp = Data().PlayerLevel.Exp;
    Recorder startEating(ConsumablePlant::OnStartEat);
    int eaten = 0;
    int consumed = 0;
    const Subscription food = ConsumablePlant::OnUseFood.Subscribe([&](ConsumablePlant&) { ++eaten; });
    const Subscription consume = Consumable::OnConsume.Subscribe([&](Consumable& item) {
        EXPECT_EQ(item.Type(), ConsumableTypes::Plant);
        // Consumable::OnConsume has to come before OnUseFood, so the count of eaten plants is
        // still zero here.
        EXPECT_EQ(eaten, 0) << "consumed, then eaten";
        ++consumed;
    });
    TapButton();
    ASSERT_TRUE(Sprig());
    Object& sprig = *Sprig();
    EXPECT_FALSE(_plant->Owner().Require("Crop").IsActiveSelf()) << "picked off the bush";
    EXPECT_GT(glm::length(sprig.LocalPosition()), 0.5f) << "it sets off from the bush";
    // The day is written at the picking, while the sprig is still on its way, so leaving before
    // the bite does not give the berries back.
    EXPECT_EQ(Data().PlantEatenDay, Data().Day.Number);

    // These two waits bracket the flight: at about 0.9 s eating has not started, and by about 1.05
    // s it has.
    RunFor(0.9f);
    EXPECT_EQ(startEating.Count(), 0);
    RunFor(0.15f);
    EXPECT_EQ(startEating.Count(), 1);
    EXPECT_LT(glm::length(sprig.LocalPosition()), 0.05f) << "before the mouth";
    EXPECT_EQ(eaten, 0);

    RunFor(1);
    EXPECT_EQ(consumed, 1);
    EXPECT_EQ(eaten, 1);
    EXPECT_FLOAT_EQ(Data().PlayerLevel.Exp - exp, 15);
    EXPECT_TRUE(Pool::IsReleased(sprig));
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Empty) << "nothing is left to eat";
    TapButton();
    RunFor(0.5f);
    EXPECT_FALSE(Sprig() && !Pool::IsReleased(*Sprig()));
}

TEST_F(EdiblePlantTest, TheyGrowAgainByTheNextDayAndAReloadDoesNotBringThemBackSooner) {
    _plant->Interact();
    RunFor(2.1f);
    // Publishing the save again stands for a reload on the same day, which must leave the bush
    // bare.
    PublishSave();
    RunFor(0.6f);
    EXPECT_FALSE(_plant->IsRipe());
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Empty);
    _plant->Interact();
    EXPECT_FALSE(Sprig() && !Pool::IsReleased(*Sprig())) << "nothing to pick";

    // The save's day moves on before the event, so a listener that reads the save already finds
    // the new day.
    ++Data().Day.Number;
    DayManager::OnNewDay.Raise(Data().Day.Number);
    RunFor(0.6f);
    EXPECT_TRUE(_plant->IsRipe());
    EXPECT_TRUE(_plant->Owner().Require("Crop").IsActiveSelf());
    EXPECT_EQ(Handler().CurrentType(), InteractionTypes::Eat);
}

} // namespace
} // namespace sequora

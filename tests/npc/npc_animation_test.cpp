#include "engine/animation/controller.h"
#include "engine/core/enum.h"
#include "npc/motion/npc_animation_settings.h"
#include "support/world_test.h"

#include <map>

namespace sequora {
namespace {

TEST(NPCAnimationTest, ANeckAngleInsideItsBandGoesToTheNearerEdgeAndOutsideItOnlyToTheLimits) {
    const engine::Vec2 band{25, 335};
    struct Case {
        float Angle;
        float Maximum;
        float Expected;
    };
    for (const Case& c : {
             Case{10, 360, 10},   // below the band, kept
             Case{-5, 360, 0},    // below the band and the floor
             Case{340, 360, 340}, // above the band, kept
             Case{400, 450, 400}, // the pitch may pass 360
             Case{400, 360, 360}, // the yaw may not
             Case{30, 360, 25},   // inside, nearer the lower edge
             Case{300, 360, 335}, // inside, nearer the upper edge
             Case{180, 360, 335}, // midway snaps to the upper edge
             Case{25, 360, 25},   // the edges belong to the band
         })
        EXPECT_EQ(ClampAndSnap(c.Angle, band, 0, c.Maximum), c.Expected) << c.Angle << " up to " << c.Maximum;
}

TEST(NPCAnimationTest, TheBribeFaceIsTheControllersEleventhWhenTheTableLacksIt) {
    NPCAnimationSettingsSO settings;
    settings.Emotions = {{.Emotion = NPCFaceEmotionTypes::Neutral, .StateNumber = 1},
                         {.Emotion = NPCFaceEmotionTypes::Smile, .StateNumber = 3}};
    EXPECT_EQ(settings.FaceBribeNumber(), 11);
    EXPECT_EQ(settings.FaceNumber(NPCFaceEmotionTypes::Crazy), 1) << "any other missing face is the first";
    settings.Emotions.push_back({.Emotion = NPCFaceEmotionTypes::Bribe, .StateNumber = 14});
    EXPECT_EQ(settings.FaceBribeNumber(), 14);
}

using NPCAnimationControllerTest = WorldTest;

/// Every number that the settings can draw must start a state of the civilian's controller, or the body would go on
/// with whatever it was playing: walking on the spot, or striking at nobody.
TEST_F(NPCAnimationControllerTest, EveryStateNumberThatTheSettingsDrawHasAStateToPlay) {
    const NPCAnimationSettingsSO& settings = NPCAnimationSettingsSO::Load();
    const engine::Controller& controller = engine::LoadController("civilian");
    // Each number, with the clip of the state that it starts.
    const auto numbersStarted = [&](std::string_view parameterName) {
        const int parameter = controller.FindParameter(parameterName);
        std::map<int, const engine::ClipData*> numbers;
        for (const engine::Controller::Layer& layer : controller.Layers)
            for (const engine::Controller::Transition& transition : layer.FromAnyState)
                for (const engine::Controller::Test& test : transition.Tests)
                    if (test.Parameter == parameter && test.Comparison == engine::Controller::Test::Is::Equal)
                        numbers[static_cast<int>(test.Value)] = layer.States[transition.To].Clip;
        return numbers;
    };
    const auto hasEvent = [](const std::map<int, const engine::ClipData*>& states, int number, std::string_view name) {
        const auto found = states.find(number);
        return found != states.end() && found->second &&
               std::ranges::any_of(found->second->Events, [&](const auto& event) { return event.Name == name; });
    };
    const std::map<int, const engine::ClipData*> bodyStates = numbersStarted(settings.State);
    // A walk is heard, and a blow lands on the player.
    for (const engine::Vec2 range : {settings.MoveNumbers, settings.InfectedMoveNumbers, settings.ZombieMoveNumbers})
        for (int number = static_cast<int>(range.x); number <= static_cast<int>(range.y); ++number)
            EXPECT_TRUE(hasEvent(bodyStates, number, "OnFootstep")) << "walk " << number;
    for (int number = static_cast<int>(settings.AttackNumbers.x); number <= static_cast<int>(settings.AttackNumbers.y);
         ++number)
        EXPECT_TRUE(hasEvent(bodyStates, number, "OnAttack")) << "attack " << number;
    std::vector<int> drawn{settings.EnterSitNumber, settings.ExitSitNumber, settings.VaccineNumber};
    for (const engine::Vec2 range :
         {settings.IdleNumbers, settings.InfectedIdleNumbers, settings.ZombieIdleNumbers, settings.MoveNumbers,
          settings.InfectedMoveNumbers, settings.ZombieMoveNumbers, settings.AttackNumbers})
        for (int number = static_cast<int>(range.x); number <= static_cast<int>(range.y); ++number)
            drawn.push_back(number);
    // Six camp poses in a row, from the first.
    for (int pose = 0; pose < 6; ++pose) drawn.push_back(static_cast<int>(settings.CampIdleNumbers.x) + pose);
    for (const int number : drawn) EXPECT_TRUE(bodyStates.contains(number)) << "body state " << number;
    // The reaction and the standing up play out before the idle that follows them.
    for (const auto [number, seconds] : {std::pair{settings.VaccineNumber, settings.VaccineDuration},
                                         std::pair{settings.ExitSitNumber, settings.ExitSitDuration}}) {
        const engine::ClipData* clip = bodyStates.contains(number) ? bodyStates.at(number) : nullptr;
        ASSERT_TRUE(clip) << "state " << number;
        EXPECT_NEAR(clip->Length, seconds, 0.3f) << "state " << number;
    }

    const std::map<int, const engine::ClipData*> faces = numbersStarted(settings.FaceState);
    for (const NPCFaceEmotionsData& emotion : settings.Emotions)
        EXPECT_TRUE(faces.contains(emotion.StateNumber)) << engine::EnumName(emotion.Emotion);
}

} // namespace
} // namespace sequora

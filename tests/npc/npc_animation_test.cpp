#include "npc/motion/npc_animation_settings.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sequora

/*
 * Feeds short clip recipes as text to ReadClips and checks the values sampled between and on the
 * keys, and the messages for faulty lines. No files are needed, since "a.clips" serves only as the
 * name in the messages.
 */
#include "bake/motion/clip_recipe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace bake::motion;

namespace {

// Each call starts with no poses, so the text must define those it uses. Only the first clip is
// returned.
ClipRecipe Read(const std::string& text) {
    Poses poses;
    return ReadClips("a.clips", text, poses).at(0);
}

TEST(ClipRecipeTest, KeysInheritHoldWithoutDriftAndCloseTheLoop) {
    const ClipRecipe clip = Read("pose wide hand 2, # both sides\n"
                                 "  head 5\n"
                                 "clip a 4 loop\n"
                                 "  0 wide, hand.R 3\n"
                                 "  1 head 9, Lid.scale 2\n"
                                 "  2 hand.L 6\n"
                                 "  wave 3.5 0 chest 1\n");
    // The pose gives both hands 2, and the key then overrides the right one.
    EXPECT_EQ(clip.At(0).at("hand.R").x, 3);
    // A scale that is first named at key 1 stands at 1 before it, not at 0.
    EXPECT_EQ(clip.At(0).at("Lid.scale"), engine::Vec3(1));
    // Key 1 does not name hand.L and inherits its 2, so the value holds until there and does not
    // yet drift towards the 6 of key 2.
    EXPECT_FLOAT_EQ(clip.At(0.5f).at("hand.L").x, 2);
    EXPECT_FLOAT_EQ(clip.At(1.5f).at("head").x, 9);
    // A period of 3.5 becomes 4, so time 1 is a quarter of the wave and its peak.
    EXPECT_NEAR(clip.At(1).at("chest").x, 1, 1e-4) << "a wave is stretched to fit the loop";
    for (const auto& [control, value] : clip.At(4)) EXPECT_NEAR(value.x, clip.At(0).at(control).x, 1e-4) << control;
}

TEST(ClipRecipeTest, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"0 head 1", "a.clips:1: expected \"pose\" or \"clip\""},
        {"clip a 1\n0 hed 1", "a.clips:2: there is no control \"hed\""},
        {"clip a 1\n\n0 slouch", "a.clips:3: there is no pose \"slouch\""},
        {"clip a 1\n.5 head 1", "a.clips:2: keys must start at 0"},
        {"clip a 1\nevent OnHit 2", "a.clips:2: the time lies outside"},
        {"clip a long", "a.clips:1: expected a number"},
    };
    // Each text holds a single mistake, and the line number in the message counts empty lines too.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
}

} // namespace

/*
 * Feeds raw finger, key and mouse events to the input, runs frames and reads what each frame
 * reports. Events take effect at the next frame, so the tests make their calls first, run a frame
 * and only then look. The device tests need no world: they turn locale names and environment
 * variables into a language name.
 */
#include "engine/core/time.h"
#include "engine/input/desktop_controls.h"
#include "engine/input/device.h"
#include "support/world_test.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>

namespace engine {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, MovesMergeAndATapWithinOneFrameStillBeginsAndEnds) {
    Input& input = Input::Current();
    input.PressFinger(1, {10, 10});
    input.MoveFinger(1, {12, 10});
    input.MoveFinger(1, {15, 14});
    // Finger 2 comes and goes before any frame has run. Its two phases are therefore spread out:
    // Began in the first frame, Ended in the second, and gone from the list in the third.
    input.PressFinger(2, {50, 50});
    input.LiftFinger(2);
    RunFrames();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Began);
    RunFrames();
    // Both moves were made before the first frame, which reported only the press. They arrive one
    // frame later as a single step from (10, 10) to (15, 14).
    EXPECT_EQ(input.Touches()[0].Delta, Vec2(5, 4));
    EXPECT_EQ(input.Touches()[1].Phase, TouchPhase::Ended);
    RunFrames();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].Phase, TouchPhase::Stationary);
}

TEST_F(InputTest, AKeyHoldsAFingerThatLiftsEvenIfItsControlIsGone) {
    Input& input = Input::Current();
    KeyBinding& binding = Make<KeyBinding>(Key::E, [] { return Vec2(30, 40); });
    input.SetKey(Key::E, true);
    RunFrames(3);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].Position, Vec2(30, 40));
    // The binding goes while its key is still down. The release that follows must still lift the
    // finger, or the touch would stay in the list for good.
    binding.Owner().Destroy();
    RunFrames();
    input.SetKey(Key::E, false);
    RunFrames(3);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, AnOpenPanelFreesTheCursor) {
    bool isOpen = false;
    // The condition is asked again at each query, so changing the flag below works without running
    // a frame.
    Make<FreeCursor>([&] { return isOpen; });
    EXPECT_FALSE(MouseCapture::IsWanted());
    Make<MouseCapture>();
    EXPECT_TRUE(MouseCapture::IsWanted());
    isOpen = true;
    EXPECT_FALSE(MouseCapture::IsWanted());
}

TEST_F(InputTest, KeysMakeOneUnitDirectionAndTheMouseLooksOnceAFrameAtAnyTimeScale) {
    Input& input = Input::Current();
    // W with D gives about (0.71, 0.71), A with D cancels out, and Left with A counts as one step
    // left, not two.
    const std::pair<std::vector<Key>, Vec2> cases[] = {
        {{Key::W}, {0, 1}},         {{Key::Down}, {0, -1}},         {{Key::W, Key::D}, Normalized(Vec2(1, 1))},
        {{Key::A, Key::D}, {0, 0}}, {{Key::Left, Key::A}, {-1, 0}},
    };
    for (const auto& [keys, direction] : cases) {
        for (const Key key : keys) input.SetKey(key, true);
        RunFrames();
        EXPECT_THAT(input.KeyDirection(), IsNear(direction, 1e-5f)) << keys.size();
        // Held keys would carry over into the next case, so they are released and a frame is run
        // to take that in.
        input.ReleaseAll();
        RunFrames();
    }
    Time::SetScale(0);
    input.MoveMouse({3, 1});
    input.MoveMouse({2, -4});
    RunFrames();
    EXPECT_EQ(input.MouseLook(), Vec2(5, -3)) << "a frame's motions add up, even in a pause";
    RunFrames();
    EXPECT_EQ(input.MouseLook(), Vec2(0));
}

TEST(Device, NamesTheLanguageOfALocale) {
    EXPECT_EQ(device::LanguageOfLocale("uk_UA.UTF-8"), "Ukrainian");
    EXPECT_EQ(device::LanguageOfLocale("zh_TW"), "ChineseTraditional");
    EXPECT_EQ(device::LanguageOfLocale("zh_CN"), "ChineseSimplified");
    // This code begins with "ko", so matching on the first two letters alone would mistake it for
    // Korean.
    EXPECT_EQ(device::LanguageOfLocale("kok_IN"), "Unknown");
}

TEST(Device, TakesTheLanguageFromTheLocaleOfMessages) {
    // The environment belongs to the whole process, so the old values are kept here, with nullopt
    // for a variable that was unset, and put back at the end for the tests that follow.
    std::map<std::string, std::optional<std::string>> kept;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        if (const char* value = std::getenv(variable))
            kept[variable] = value;
        else
            kept[variable] = std::nullopt;
    // An empty text removes the variable, so "" in a row below means it is absent.
    const auto set = [](const char* variable, const char* value) {
        if (*value)
            setenv(variable, value, 1);
        else
            unsetenv(variable);
    };
    // Each row gives LC_ALL, LC_MESSAGES, LANG and the expected answer; the first variable present
    // decides. "C" names no language but still wins over the German in LANG.
    for (const auto& [all, messages, lang, language] : {
             std::tuple("de_DE.UTF-8", "", "", "German"),
             {"", "tr_TR.UTF-8", "en_GB.UTF-8", "Turkish"},
             {"", "", "zh_CN.UTF-8", "ChineseSimplified"},
             {"pl_PL.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8", "Polish"},
             {"C", "", "de_DE.UTF-8", "Unknown"},
         }) {
        set("LC_ALL", all);
        set("LC_MESSAGES", messages);
        set("LANG", lang);
        set("LANGUAGE", "");
        EXPECT_EQ(device::PreferredLanguage(), language) << all << " " << messages << " " << lang;
    }
    for (const auto& [variable, value] : kept) set(variable.c_str(), value ? value->c_str() : "");
}

} // namespace
} // namespace engine

/*
 * Rewrites a text every frame, either moving a number towards a goal or counting time down.
 * ChangeNumberSmooth takes its steps from CountOnce, while the two countdowns share one loop and
 * differ only in the function that spells the time. A loop also ends when its text is destroyed.
 */
#include "foundation/routines/counters.h"

#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "foundation/routines/animate.h"

#include <fmt/core.h>

#include <cmath>

namespace sequora::VLQLibrary {
namespace {

using engine::Handle;
using engine::Routine;
using engine::Text;

float CountOnce(float from, float to, int divisor) {
    constexpr float SnapDistance = 2;
    // Without a usable divisor the count jumps straight to the goal, which also avoids dividing by
    // zero.
    if (divisor <= 0) return to;
    // From 0 to 100 with a divisor of 10, the first step is 100 / 10 + 1 = 11 and the next 89 / 10
    // + 1 = 9.9. The added 1 keeps the steps from dwindling to nothing near the goal.
    const float next = engine::MoveTowards(from, to, std::abs(to - from) / static_cast<float>(divisor) + 1);
    // Among large numbers a step can be too small to change a float at all.
    return std::abs(to - next) < SnapDistance || next == from ? to : next;
}

std::string MinutesAndSeconds(float time) {
    // Rounds to milliseconds and then drops the fraction, so 64.9996 counts as 65 seconds but 64.9
    // as 64. A time of 3665 shows as 01:05.
    const long seconds = std::lround(time * 1000.0) / 1000;
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

Routine CountDown(Handle<Text> text, float time, std::string (*spell)(float)) {
    while (text && time > 0) {
        text->SetText(spell(time));
        time -= engine::Time::Delta();
        co_await engine::NextFrame();
    }
}

} // namespace

Routine ChangeNumberSmooth(Handle<engine::Object> label, float from, float to, int del) {
    const Handle<Text> text = detail::PartOf<Text>(label);
    while (text && from != to) {
        from = CountOnce(from, to, del);
        // The fraction is cut off only for display; the count itself keeps it for the next step.
        text->SetText(engine::ToText(static_cast<std::int64_t>(from)));
        co_await engine::NextFrame();
    }
}

Routine TimeToText(Handle<Text> text, float time) { return CountDown(text, time, MinutesAndSeconds); }

Routine ReloadingTimer(Handle<Text> text, float time) {
    return CountDown(text, time, [](float seconds) { return engine::ToText(seconds, 0); });
}

} // namespace sequora::VLQLibrary

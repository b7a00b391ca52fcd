/*
 * Describes each fade, tint or fill as a Course over a Property and leaves the frame loop to
 * Animate. InRealTime, LowerAlpha and RaiseAlpha build the courses that several routines share.
 * The delayed forms wrap another routine in After, and that one reads its start value only when it
 * runs. A delayed fade therefore begins from the alpha shown after the wait, while ColorToColor
 * begins from the colour it is given.
 */
#include "foundation/routines/fades.h"

#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Color;
using engine::Graphic;
using engine::Group;
using engine::Handle;
using engine::Image;
using engine::Routine;

// Fills this close count as equal, so 0.4995 is taken for 0.5. An exact comparison of floats could
// miss the goal.
constexpr float FillTolerance = 0.001f;

const Property<Group, float> GroupAlpha{&Group::Alpha, &Group::SetAlpha};
const Property<Graphic, float> Alpha{&Graphic::Alpha, &Graphic::SetAlpha};
const Property<Graphic, Color> Tint{&Graphic::GetColor, &Graphic::SetColor};
const Property<Image, float> Fill{&Image::Fill, &Image::SetFill};

Course<float> InRealTime(float alpha, float time) {
    // PastOne can carry the ratio beyond 1, which Blend turns into exactly the goal, so the alpha
    // does not overshoot.
    return {.Goal = alpha, .Timing = {time, Ending::PastOne, Clock::Real}, .Settles = true};
}

Routine LowerAlpha(Handle<Graphic> graphic, float limit, float time) {
    // The test runs before the first write, so with a limit of 0.5 an alpha of 0.2 is left alone
    // instead of being raised. An alpha of 1 falls to 0.5, and stops sooner if something else
    // takes it to the limit or below.
    return Animate(graphic, Alpha,
                   {.Goal = limit, .Timing = {time}, .HasArrived = [=](float now) { return now <= limit; }});
}

Routine RaiseAlpha(Handle<Graphic> graphic, float limit, float time) {
    // The mirror of LowerAlpha: with a limit of 0.5, an alpha of 0.8 stays and one of 0.2 rises.
    return Animate(graphic, Alpha,
                   {.Goal = limit, .Timing = {time}, .HasArrived = [=](float now) { return now >= limit; }});
}

} // namespace

Routine DOFade(GroupHandle panelGroup, float targetAlpha, float time) {
    return Animate(panelGroup, GroupAlpha, InRealTime(targetAlpha, time));
}

Routine DOFadePanelGroup(GroupHandle panelGroup, float targetAlpha, float time) {
    // The owner is taken while the group still exists, since the warning needs the object and its
    // name. A null group gives a null owner, and then WarnIfLost returns without running the fade.
    engine::Object* owner = panelGroup ? &panelGroup->Owner() : nullptr;
    return WarnIfLost("DOFadePanelGroup", owner, DOFade(panelGroup, targetAlpha, time));
}

Routine DOFadeImage(ImageHandle image, float targetAlpha, float time) {
    return Animate(image, Alpha, InRealTime(targetAlpha, time));
}

Routine ChangeImageAlpha(ImageHandle image, float target, float time) {
    return Animate(image, Alpha, {target, {time}});
}

Routine ChangeImageAlphaDelay(ImageHandle image, float target, float time, float delay) {
    return After(delay, ChangeImageAlpha(image, target, time));
}

Routine TextAlphaToValue(TextHandle text, float time, float target) {
    return Animate(text, Alpha, {target, {time, Ending::PastOne}});
}

Routine TextAlphaToValueDelay(TextHandle text, float time, float target, float delay) {
    return After(delay, TextAlphaToValue(text, time, target));
}

Routine ColorToColor(ImageHandle image, Color from, Color to, float time, float delay) {
    // The first colour is written only once the delay is over; until then the image keeps the
    // colour it has.
    return After(delay, AnimateFrom(image, Tint, from, {to, {time, Ending::PastOne}}));
}

Routine DOFillAmount(ImageHandle image, float amount, float time) {
    // The loop stops inside the tolerance without a closing write, so the fill can end up to 0.001
    // away from the amount.
    return Animate(image, Fill, UntilWithin(FillTolerance, amount, time));
}

Routine alphaToZero(ImageHandle image, float time) { return LowerAlpha(image, 0, time); }

Routine ImageAlphaToZero(ImageHandle image, float time, float delay) { return After(delay, alphaToZero(image, time)); }

// Unlike alphaToZero, this stops at the caller's limit: 0.3 leaves the image partly visible.
Routine alphaToZeroRaw(ImageHandle image, float time, float limit) { return LowerAlpha(image, limit, time); }

Routine alphaToZeroSprite(ImageHandle sprite, float time) { return LowerAlpha(sprite, 0, time); }

Routine TextAlphaToZero(TextHandle text, float time, float delay) { return After(delay, LowerAlpha(text, 0, time)); }

Routine alphaToOneRaw(ImageHandle image, float time) { return RaiseAlpha(image, 1, time); }

Routine alphaToOneSprite(ImageHandle sprite, float time) { return RaiseAlpha(sprite, 1, time); }

Routine alphaToFloatSprite(ImageHandle sprite, float dest, float time) { return RaiseAlpha(sprite, dest, time); }

Routine alphaToOneText(TextHandle text, float time) { return RaiseAlpha(text, 1, time); }

Routine AlphaToValueTextMesh(TextHandle text, float value, float time) {
    if (!text) co_return;
    // An alpha equal to the value selects RaiseAlpha, whose test is true at once, so nothing is
    // written.
    const auto fade = text->Alpha() > value ? LowerAlpha : RaiseAlpha;
    co_await fade(text, value, time);
}

} // namespace sequora::VLQLibrary

/*
 * Animates local scale, either straight to a goal or as a pop in two halves. The pop routines
 * check the handle, settle what the normal scale is, and leave the movement to Pop, which runs
 * LocalScale twice. The delayed variants wrap the plain ones, so the normal scale is read after
 * the delay.
 */
#include "foundation/routines/scale.h"

#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Object;
using engine::Routine;
using engine::Vec3;

constexpr float Swell = 1.1f;
/// An object whose scale has no greater squared length has vanished.
constexpr float VanishedScale = 0.01f;

// Keeps the three axes apart, unlike EvenScale below.
const Property<Object, Vec3> Scale{&Object::LocalScale, &Object::SetLocalScale};
// Reads X and writes all three axes, so an uneven scale is evened out at the first write: (2, 1,
// 1) continues from (2, 2, 2).
const Property<Object, float> EvenScale{[](Object& object) { return object.LocalScale().x; },
                                        [](Object& object, float scale) { object.SetLocalScale(Vec3(scale)); }};

// The handle must be valid on entry, as the callers ensure. With normal 1 and time 0.4, the scale
// reaches 1.1 in 0.2 seconds and goes on to `to` in the next 0.2.
Routine Pop(ObjectHandle transform, Vec3 from, Vec3 normal, Vec3 to, float time) {
    transform->SetLocalScale(from);
    co_await LocalScale(transform, normal * Swell, time / 2);
    co_await LocalScale(transform, to, time / 2);
}

} // namespace

Routine DOScale(ObjectHandle transform, float targetScale, float time) {
    return Animate(transform, EvenScale, {targetScale, {time, Ending::PastOne}});
}

Routine LocalScale(ObjectHandle transform, Vec3 to, float time) { return Animate(transform, Scale, {to, {time}}); }

Routine PopScale(ObjectHandle transform, float time, bool oneAsNormal) {
    if (!transform) co_return;
    const Vec3 normal = oneAsNormal ? Vec3(1) : transform->LocalScale();
    co_await Pop(transform, normal, normal, normal, time);
}

Routine PopScaleDelay(ObjectHandle transform, float time, float delay, bool oneAsNormal) {
    return After(delay, PopScale(transform, time, oneAsNormal));
}

Routine PopScaleToZero(ObjectHandle transform, float time) {
    if (!transform) co_return;
    const Vec3 normal = transform->LocalScale();
    co_await Pop(transform, normal, normal, Vec3(0), time);
}

Routine PopScaleToZeroDelay(ObjectHandle transform, float time, float delay) {
    return After(delay, PopScaleToZero(transform, time));
}

Routine PopScaleFromZero(ObjectHandle transform, float time) {
    if (!transform) co_return;
    // Must be read before Pop sets the scale to 0. A scale of 0.05 on each axis has a squared
    // length of 0.0075 and counts as vanished, so 1 is used; 0.06 gives 0.0108 and is kept.
    const Vec3 normal = engine::SqrLength(transform->LocalScale()) > VanishedScale ? transform->LocalScale() : Vec3(1);
    co_await Pop(transform, Vec3(0), normal, normal, time);
    // Ends exactly on the normal scale, so repeated pops don't drift.
    if (transform) transform->SetLocalScale(normal);
}

Routine PopScaleFromZeroDelay(ObjectHandle transform, float time, float delay) {
    return After(delay, PopScaleFromZero(transform, time));
}

} // namespace sequora::VLQLibrary

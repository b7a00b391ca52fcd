/*
 * Supplies the parts of the animation mechanisms that need no template: the running ratio of
 * elapsed time, a delay in front of another routine, and a watch on the object a routine works on.
 */
#include "foundation/routines/animate.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace sequora::VLQLibrary::detail {

float Progress::Advance() {
    const float delta = _pace.On == Clock::Game ? engine::Time::Delta() : engine::Time::RealDelta();
    // A frame of 0.5 s in a duration of 2 s adds 0.25. The other branch avoids dividing by zero.
    _ratio += _pace.Duration > 0 ? delta / _pace.Duration : 1;
    return _ratio;
}

engine::Routine After(float delay, engine::Routine routine) {
    co_await engine::Seconds(delay);
    co_await std::move(routine);
}

engine::Routine WarnIfLost(const char* starter, engine::Handle<engine::Object> target, engine::Routine routine) {
    if (!target) co_return;
    // The name is copied now because it cannot be read from the object once that is gone.
    const std::string name = target->Name();
    co_await std::move(routine);
    if (!target) engine::log::Warning("Ошибка корутины {}: потеряна ссылка на {}", starter, name);
}

} // namespace sequora::VLQLibrary::detail

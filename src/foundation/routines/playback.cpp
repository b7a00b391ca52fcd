#include "foundation/routines/playback.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Animator;
using engine::AudioSource;
using engine::Handle;
using engine::Routine;

const Property<Animator, float> Speed{&Animator::Speed, &Animator::SetSpeed};
const Property<AudioSource, float> Volume{&AudioSource::Volume, &AudioSource::SetVolume};

} // namespace

Routine WorkingAnimator(ObjectHandle object, float time, bool status) {
    return ActAfter(time, PartOf<Animator>(object), [=](Animator& animator) { animator.SetEnabled(status); });
}

Routine PlayAnimatorWithDelay(Handle<Animator> animator, float delay, std::string animationName) {
    return ActAfter(delay, animator, [=](Animator& target) { target.Play(animationName); });
}

Routine SmoothAnimatorSpeed(ObjectHandle object, float to, float time) {
    return Animate(PartOf<Animator>(object), Speed, {to, {time, Ending::PastOne}});
}

Routine ChangeVolume(Handle<AudioSource> audio, float targetVolume, float time) {
    return Animate(audio, Volume, {targetVolume, {time, Ending::PastOne}});
}

} // namespace sequora::VLQLibrary

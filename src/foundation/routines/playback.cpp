/*
 * Switches, starts, stops and eases animators, sounds and particle systems. One-off actions are
 * lambdas that run after a delay, and gradual changes animate a property. None of these functions
 * is a coroutine: each returns its routine at once, so the lambdas capture by value what they need
 * later.
 */
#include "foundation/routines/playback.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Animator;
using engine::AudioSource;
using engine::Handle;
using engine::ParticleSystem;
using engine::Routine;

const Property<Animator, float> Speed{&Animator::Speed, &Animator::SetSpeed};
const Property<AudioSource, float> Volume{&AudioSource::Volume, &AudioSource::SetVolume};

} // namespace

Routine WorkingAnimator(ObjectHandle object, float time, bool status) {
    return ActOnPartAfter<Animator>(time, object, [=](Animator& animator) { animator.SetEnabled(status); });
}

// The name is copied into the lambda, so the caller's string may be gone by the time the delay
// ends.
Routine PlayAnimatorWithDelay(Handle<Animator> animator, float delay, std::string animationName) {
    return ActAfter(delay, animator, [=](Animator& target) { target.Play(animationName); });
}

// The animator is looked up at the call, and its speed at the start of the routine is where the
// change begins.
Routine SmoothAnimatorSpeed(ObjectHandle object, float to, float time) {
    return Animate(PartOf<Animator>(object), Speed, {to, {time, Ending::PastOne}});
}

Routine PlayParticleDelay(ObjectHandle object, float time) {
    return ActOnPartAfter<ParticleSystem>(time, object, [](ParticleSystem& particles) { particles.Play(); });
}

// With `isActive` true this does the same as PlayParticleDelay.
Routine ChangeParticlesDelay(ObjectHandle object, bool isActive, float delay) {
    return ActOnPartAfter<ParticleSystem>(delay, object, [=](ParticleSystem& particles) {
        // What has been emitted lives out its life, as smoke drifts on after a fire goes out.
        if (isActive)
            particles.Play();
        else
            particles.Stop();
    });
}

Routine ChangeVolume(Handle<AudioSource> audio, float targetVolume, float time) {
    return Animate(audio, Volume, {targetVolume, {time, Ending::PastOne}});
}

} // namespace sequora::VLQLibrary

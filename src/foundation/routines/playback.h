#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

// Routines that start, stop and ease what plays: animations, sounds and particles.

namespace sequora::VLQLibrary {

using ObjectHandle = engine::Handle<engine::Object>;

/// Enables or disables the object's animator after `time`.
engine::Routine WorkingAnimator(ObjectHandle object, float time, bool status);
engine::Routine PlayAnimatorWithDelay(engine::Handle<engine::Animator> animator, float delay,
                                      std::string animationName);
engine::Routine SmoothAnimatorSpeed(ObjectHandle object, float to, float time);

/// Starts a round of emission of the object's particle system after `time`.
engine::Routine PlayParticleDelay(ObjectHandle object, float time);
/// Starts or stops the emission of the object's particle system after `delay`.
engine::Routine ChangeParticlesDelay(ObjectHandle object, bool isActive, float delay);

engine::Routine ChangeVolume(engine::Handle<engine::AudioSource> audio, float targetVolume, float time);

} // namespace sequora::VLQLibrary

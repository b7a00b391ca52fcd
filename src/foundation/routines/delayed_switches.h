#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Behaviour;
class Image;
} // namespace engine

// Routines that wait and then switch something, unless it has been destroyed meanwhile.

namespace sequora::VLQLibrary {

using ObjectHandle = engine::Handle<engine::Object>;
using BehaviourHandle = engine::Handle<engine::Behaviour>;
using ImageHandle = engine::Handle<engine::Image>;

engine::Routine Activate(ObjectHandle object, float time);
engine::Routine Deactivate(ObjectHandle object, float time);
engine::Routine ChangeActiveState(ObjectHandle object, float time, bool state);

// These enable or disable one behaviour.
engine::Routine DeactivateImage(BehaviourHandle image, float time);
engine::Routine ChangeImageStatus(BehaviourHandle image, bool status, float delay);
engine::Routine GridLayourActivate(BehaviourHandle layout, float time, bool status);
engine::Routine ActivateCollider(BehaviourHandle collider, float time, bool status);
engine::Routine ChangeAudioSource(BehaviourHandle audio, float time, bool status);

/// Whether the image catches touches.
engine::Routine ChangeRaycastImage(ImageHandle image, bool status, float delay);
engine::Routine SetInteractableButton(ObjectHandle button, float delay, bool status);
/// Enables the button, and shows its image whole and untinted.
engine::Routine ActivateBuildingButton(ObjectHandle button, float delay);

} // namespace sequora::VLQLibrary

#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <memory>

namespace engine {
class Camera;
class Light;
class Material;
class MeshRenderer;
class VirtualCamera;
} // namespace engine

// Routines that change materials, lights and cameras.

namespace sequora::VLQLibrary {

using ObjectHandle = engine::Handle<engine::Object>;

/// Tints the object's own copy of its material, and makes it glow in the same colour.
engine::Routine ChangeMaterialColor(ObjectHandle object, engine::Color to, float time);
/// The same: one renderer draws both skinned and rigid meshes.
engine::Routine ChangeMaterialMeshColor(ObjectHandle object, engine::Color to, float time);
/// Fades everything that is drawn with this material.
engine::Routine ChangeMaterialAlphaChannel(std::shared_ptr<engine::Material> material, float targetAlpha, float time);
engine::Routine ChangeMaterialDelay(ObjectHandle object, std::shared_ptr<engine::Material> newMaterial, float delay);
/// The weight of the mesh's first blend shape.
engine::Routine ChangeBlendshape(engine::Handle<engine::MeshRenderer> mesh, float from, float to, float time,
                                 float delay);

engine::Routine ChangeLightIntensity(engine::Handle<engine::Light> light, float targetIntensity, float time);

/// The field of view.
engine::Routine SmoothCameraFOWDelay(engine::Handle<engine::Camera> camera, float targetFow, float time,
                                     float delayTime);
engine::Routine SmoothCameraOrthoSize(engine::Handle<engine::Camera> camera, float to, float time);
/// The tremble swells from nothing to `intensity` and dies down again.
engine::Routine SmoothCameraShake(engine::Handle<engine::VirtualCamera> camera, float intensity, float time);

} // namespace sequora::VLQLibrary

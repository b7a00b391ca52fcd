/*
 * Changes colours, blend shapes, light and camera values over time by handing a property and a
 * course to the shared animation helpers. A property pairs a getter with a setter for one value of
 * a component: Animate starts from what the getter reads, while AnimateFrom is told its start. A
 * delay is added by wrapping a finished routine in After. The alpha fade and the camera shake are
 * coroutines with steps of their own; the other functions build a routine and return it at once.
 */
#include "foundation/routines/looks.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/virtual_camera.h"
#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using namespace detail;
using engine::Camera;
using engine::Color;
using engine::Handle;
using engine::Light;
using engine::MaterialRef;
using engine::MeshRenderer;
using engine::Routine;
using engine::VirtualCamera;

// Serves both the field of view and the orthographic size: a course toward 40 ends once the value
// lies within 0.01 of it.
constexpr float LensTolerance = 0.01f;

// Both colours are written on each step, or the glow would keep its old colour while the surface
// changes.
void SetGlowingColor(MeshRenderer& mesh, Color color) {
    mesh.OwnMaterial().SetMainColor(color);
    mesh.OwnMaterial().SetColor("_EmissionColor", color);
}

// Reads go through the shared material and writes through the object's own, so other objects that
// share the material keep their colour.
const Property<MeshRenderer, Color> GlowingColor{[](MeshRenderer& mesh) { return mesh.SharedMaterial()->MainColor(); },
                                                 SetGlowingColor};
const Property<MeshRenderer, float> FirstBlendShape{
    [](MeshRenderer& mesh) { return mesh.BlendShapeWeight(0); },
    [](MeshRenderer& mesh, float weight) { mesh.SetBlendShapeWeight(0, weight); }};
const Property<Light, float> Intensity{&Light::Intensity, &Light::SetIntensity};
const Property<Camera, float> FieldOfView{&Camera::FieldOfView, &Camera::SetFieldOfView};
const Property<Camera, float> OrthographicSize{&Camera::OrthographicSize, &Camera::SetOrthographicSize};
// The gain is a plain data member, so a pointer to it serves as the getter and a lambda has to
// stand in for the setter.
const Property<VirtualCamera, float> Tremble{&VirtualCamera::AmplitudeGain,
                                             [](VirtualCamera& camera, float gain) { camera.AmplitudeGain = gain; }};

} // namespace

Routine ChangeMaterialColor(ObjectHandle object, Color to, float time) {
    return Animate(PartOf<MeshRenderer>(object), GlowingColor, {to, {time, Ending::PastOne}});
}

Routine ChangeMaterialMeshColor(ObjectHandle object, Color to, float time) {
    return ChangeMaterialColor(object, to, time);
}

// The material must not be null, as it is dereferenced at the first step. The coroutine holds its
// own shared pointer, which keeps the material alive until the fade ends.
Routine ChangeMaterialAlphaChannel(MaterialRef material, float targetAlpha, float time) {
    // Read once, so each step blends from the same start. The whole colour is written back, so a
    // change that other code makes to red, green or blue during the fade is overwritten.
    const Color start = material->MainColor();
    for (Progress progress({time, Ending::PastOne}); progress.IsUnderWay();) {
        material->SetMainColor(start.WithAlpha(Blend(start.a, targetAlpha, progress.Advance())));
        co_await engine::NextFrame();
    }
}

Routine ChangeMaterialDelay(ObjectHandle object, MaterialRef newMaterial, float delay) {
    // The renderer is looked up at the call, before the delay. The lambda copies the shared
    // pointer, so the new material stays alive while it waits.
    return ActAfter(delay, PartOf<MeshRenderer>(object), [=](MeshRenderer& mesh) { mesh.SetMaterial(newMaterial); });
}

Routine ChangeBlendshape(Handle<MeshRenderer> mesh, float from, float to, float time, float delay) {
    return After(delay, AnimateFrom(mesh, FirstBlendShape, from, {to, {time, Ending::PastOne}}));
}

Routine ChangeLightIntensity(Handle<Light> light, float targetIntensity, float time) {
    return Animate(light, Intensity, {targetIntensity, {time, Ending::PastOne}});
}

Routine SmoothCameraFOWDelay(Handle<Camera> camera, float targetFow, float time, float delayTime) {
    return After(delayTime, Animate(camera, FieldOfView, UntilWithin(LensTolerance, targetFow, time)));
}

Routine SmoothCameraOrthoSize(Handle<Camera> camera, float to, float time) {
    return Animate(camera, OrthographicSize, UntilWithin(LensTolerance, to, time));
}

Routine SmoothCameraShake(Handle<VirtualCamera> camera, float intensity, float time) {
    // Each half gets half the time: with intensity 2 and time 1, the gain climbs from 0 to 2 in
    // 0.5 seconds and falls back in another 0.5.
    const Course<float> swell{intensity, {time / 2, Ending::PastOne}};
    const Course<float> dieDown{0, swell.Timing};
    co_await AnimateFrom(camera, Tremble, 0, swell);
    co_await Animate(camera, Tremble, dieDown);
}

} // namespace sequora::VLQLibrary

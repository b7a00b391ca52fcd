/*
 * Marks a place on the skin with a glowing ring that shows only near the main camera. Build wires
 * the ring and its look volume; Start launches a routine that switches the ring by distance each
 * frame, and Disable ends both for good.
 */
#include "npc/health/old_symptom_point.h"

#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/texture.h"
#include "foundation/layers.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/theme.h"

namespace sequora {
namespace {

/// A ring round the place, a little larger than a mark.
constexpr engine::Vec3 RingSize{0.09f, 0.09f, 0.04f};
constexpr engine::Vec3 LookSize{0.09f, 0.09f, 0.05f};

} // namespace

OldSymptomPoint& OldSymptomPoint::Build(engine::Object& object) {
    OldSymptomPoint& point = object.Add<OldSymptomPoint>();
    engine::Object& ring = object.AddChild("Ring");
    engine::Decal& decal = ring.Add<engine::Decal>(engine::Texture::Load("particles/ring"), RingSize);
    decal.SetTint(kit::theme::Accent);
    decal.SetGlow(0.6f);
    point._visibleObject = ring;
    point._collider = AddLookVolume(object, Layers::Interactable, LookSize);
    return point;
}

bool OldSymptomPoint::IsShown() const { return !_isGone && _visibleObject->IsActiveSelf(); }

void OldSymptomPoint::Start() { _rotationRoutine = StartRoutine(FollowCamera()); }

engine::Routine OldSymptomPoint::FollowCamera() {
    while (true) {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            // Compared as squares, so no root is needed: a limit of 60 means about 7.7 metres.
            const engine::Vec3 offset = camera->Owner().Position() - Owner().Position();
            // A decal lies on the skin, so only whether it shows follows the camera.
            _visibleObject->SetActive(glm::dot(offset, offset) < _distanceToDisable);
        }
        co_await engine::NextFrame();
    }
}

void OldSymptomPoint::Disable() {
    Interactable::Disable();
    _isGone = true;
    _visibleObject->SetActive(false);
    // Without this the routine would switch the ring on again in the next frame that finds the
    // camera near.
    _rotationRoutine.Stop();
}

} // namespace sequora

/*
 * Once in each CameraRig phase, a rig picks the leading virtual camera, adds tremble to its pose,
 * blends from the view last shown while a blend runs, and writes the result to its own object and
 * Camera.
 */
#include "engine/render/camera_rig.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

VirtualCamera* FindLeader() {
    VirtualCamera* leader = nullptr;
    // Among equal priorities the later one in the list wins.
    for (VirtualCamera* camera : VirtualCamera::All())
        if (!leader || camera->Priority >= leader->Priority) leader = camera;
    return leader;
}

/// Pitch, yaw and roll within about -1..1: waves whose periods share no multiple, so that it never repeats.
Vec3 Tremble(float time) {
    const float phase = time * 2 * Pi;
    // The two waves' weights add up to 1 for pitch and yaw, and to 0.45 for roll.
    return glm::sin(Vec3(0.83f, 0.61f, 0.47f) * phase + Vec3(0, 2, 4)) * Vec3(0.65f, 0.65f, 0.3f) +
           glm::sin(Vec3(1.93f, 2.29f, 1.51f) * phase + Vec3(1, 5, 3)) * Vec3(0.35f, 0.35f, 0.15f);
}

} // namespace

class CameraRig::Driver final : public Module {
    void Run(Phase phase) override {
        if (phase != Phase::CameraRig) return;
        for (CameraRig* rig : All()) rig->Follow();
    }
};

void CameraRig::Awake() { World::Get<Driver>(); }

void CameraRig::Follow() {
    VirtualCamera* leader = FindLeader();
    // Starting from the shown view keeps a change in mid-blend smooth. The very first leader has
    // none to start from, so it appears at once.
    if (_live != leader && _shown) {
        _blendStart = *_shown;
        _blendProgress = 0;
    }
    _live = leader;
    if (!leader) return;

    // The request is used up even when BlendSeconds is 0. With no leader this is not reached, so a
    // cut waits for the next one.
    const bool cuts = std::exchange(_mustCut, false) || BlendSeconds <= 0;
    _blendProgress = cuts ? 1 : Clamp01(_blendProgress + Time::RealDelta() / BlendSeconds);
    View view = ViewOf(*leader);
    if (IsBlending()) {
        const float weight = Eased(BlendEase, _blendProgress);
        view = {Lerp(_blendStart.Position, view.Position, weight), Slerp(_blendStart.Rotation, view.Rotation, weight),
                Lerp(_blendStart.FieldOfView, view.FieldOfView, weight)};
    }
    _shown = view;
    Owner().SetPose(view.Position, view.Rotation);
    if (Camera* camera = Owner().Get<Camera>()) camera->SetFieldOfView(view.FieldOfView);
}

CameraRig::View CameraRig::ViewOf(const VirtualCamera& camera) {
    // Summed step by step, so a new frequency changes the pace without a jump in phase.
    _noiseTime += Time::Delta() * camera.FrequencyGain;
    const Quat tremble = FromEuler(Tremble(_noiseTime) * camera.AmplitudeGain);
    return {camera.Owner().Position(), camera.Owner().Rotation() * tremble, camera.FieldOfView};
}

} // namespace engine

#pragma once

#include "engine/core/ease.h"
#include "engine/render/roster.h"

namespace engine {

class VirtualCamera;

/// Moves the Camera on its object to the leading virtual camera after each late update, and blends when the lead
/// changes. Blends take real time, so they finish under a pause.
class CameraRig final : public Rostered<CameraRig> {
public:
    bool IsBlending() const { return _blendProgress < 1; }
    /// Null while no virtual camera runs.
    VirtualCamera* Live() const { return _live.Get(); }
    /// Makes this frame's change of view, or the blend under way, a cut.
    void Cut() { _mustCut = true; }

    /// 0 cuts.
    float BlendSeconds = 0.6f;
    Ease BlendEase = Ease::InOutSine;

private:
    class Driver;

    struct View {
        Vec3 Position;
        Quat Rotation;
        float FieldOfView = 0;
    };

    void Awake() override;
    void Follow();
    View ViewOf(const VirtualCamera& camera);

    Handle<VirtualCamera> _live;
    std::optional<View> _shown;
    View _blendStart;
    float _blendProgress = 1;
    float _noiseTime = 0;
    bool _mustCut = false;
};

} // namespace engine

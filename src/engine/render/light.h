#pragma once

#include "engine/core/color.h"
#include "engine/render/roster.h"

namespace engine {

/// A lamp, torch or flash; the sun belongs to the Atmosphere. It casts no shadow, and only the few that matter most
/// to the camera are lit at a time.
class Light final : public Rostered<Light> {
public:
    /// With a `spotAngle`, the full width in degrees of a cone along its object's +Z; otherwise it shines all round.
    explicit Light(Color tint = {}, float intensity = 1, float range = 5, float spotAngle = 0)
        : Tint(tint), Range(range), SpotAngle(spotAngle), _intensity(intensity) {}

    /// At 1, a white surface close by is lit about as by a dull sky; the sun is about 3.
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }

    Color Tint;
    /// Metres; the light fades to nothing there.
    float Range;
    float SpotAngle;

private:
    float _intensity;
};

} // namespace engine

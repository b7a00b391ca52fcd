/*
 * Range checks for the settings of air, shadows and quality. Each rule goes to the given JsonIn
 * with its field's name and the text to report.
 */
#include "engine/render/render_settings.h"

#include "engine/storage/json.h"

namespace engine {

void Atmosphere::Check(const JsonIn& in) const {
    // 0 and 90 themselves fail, and so does a NaN, since comparing with it gives false.
    in.Require(SunElevation > 0 && SunElevation < 90, "SunElevation", "must lie between 0 and 90");
    in.Require(FogDensity >= 0, "FogDensity", "must not be negative");
    in.Require(FogHeight > 0, "FogHeight", "must be above 0");
}

void ShadowSettings::Check(const JsonIn& in) const {
    in.Require(Resolution >= 16 && Resolution <= 4096, "Resolution", "must be from 16 to 4096");
    in.Require(Range > 0, "Range", "must be above 0");
}

void QualityLevel::Check(const JsonIn& in) const {
    in.Require(Samples == 1 || Samples == 4, "Samples", "must be 1 or 4");
    in.Require(SoftwareSamples == 1 || SoftwareSamples == 4, "SoftwareSamples", "must be 1 or 4");
    in.Require(SoftwareHeight >= 240, "SoftwareHeight", "must be at least 240");
    // The text spells out the value of MostLights, so the two must change together.
    in.Require(Lights >= 0 && Lights <= MostLights, "Lights", "must be from 0 to 4");
    in.Require(DetailRange > 0, "DetailRange", "must be above 0");
    in.Require(FineFigures >= 0, "FineFigures", "must not be negative");
}

} // namespace engine

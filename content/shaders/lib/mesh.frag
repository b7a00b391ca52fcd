#include "lib/lighting.glsl"
#include "lib/output.glsl"
#include SURFACE

#ifdef CUTOUT
uniform float _Cutoff; // = 0.5
#endif

void main() {
    Surface surface = DefaultSurface();
    Shade(surface);
#ifdef CUTOUT
    if (surface.Alpha < _Cutoff) discard;
#endif
#if defined(UNLIT) || defined(MULTIPLY)
    vec3 color = sqrt(surface.Albedo + surface.Emission);
#else
    vec3 color = ToneMap(Illuminate(surface));
#endif
    float fog = FogAmount(vPosition, distance(uEye.xyz, vPosition));
#if defined(ADDITIVE) || defined(MULTIPLY)
    Output(color, surface.Alpha * (1.0 - fog));
#else
    Output(mix(color, FogColor(-surface.View), fog), surface.Alpha);
#endif
}

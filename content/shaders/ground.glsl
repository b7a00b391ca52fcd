// The terrain. Two top-down maps say what lies where, so each pixel reads one layer of the shared surfaces.
#include "lib/relief.glsl"

uniform sampler2D _GroundColors; // Tint, and openness to the sky
uniform sampler2D _GroundKinds;  // The layer, and wetness
uniform vec4 _Area;              // The maps' corner, 1 / their width, and one texel

const float TilesPerMetre = 0.4;

void Shade(inout Surface surface) {
    vec2 onMap = clamp((vPosition.xz - _Area.xy) * _Area.z, _Area.w, 1.0 - _Area.w);
    vec4 tint = textureLod(_GroundColors, onMap, 0.0);
    float layer = texelFetch(_GroundKinds, ivec2(onMap / _Area.w), 0).r * 255.0;
    vec3 at = vec3(vPosition.xz * TilesPerMetre, layer);
    vec3 detail = texture(_Surfaces, at).rgb;

    // Water fills the hollows first.
    float wetness = textureLod(_GroundKinds, onMap, 0.0).g;
    float water = Saturate((wetness - detail.g) * 7.0);
    vec2 slope = (texture(_Relief, at).xy * 2.0 - 1.0) * (1.0 - water);
    surface.Normal = normalize(vec3(slope.x, 1.0, slope.y));
    surface.Albedo = ToLinear(tint.rgb * detail * (1.0 - 0.3 * wetness - 0.2 * water));
    surface.Occlusion = tint.a * tint.a;
    surface.Smoothness = 0.1 + 0.3 * wetness + 0.55 * water;
    surface.Emission = ToLinear(uFog.rgb) * (water * 0.3 * (1.0 - surface.View.y) * (1.0 - surface.View.y));
}

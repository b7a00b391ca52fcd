// Props and buildings. The vertex's Surface bytes are: layer of _Surfaces, edge wear, dirt and glow.
#include "lib/relief.glsl"

uniform vec4 _Color;         // = 1 1 1 1
uniform vec4 _EmissionColor; // = 0 0 0 0
uniform vec4 _Tiling;        // = 1 1 0 0
uniform vec4 _WearColor;     // = 0.66 0.64 0.60 1
uniform vec4 _DirtColor;     // = 0.37 0.32 0.25 1
// For a material without _Surfaces.
uniform float _Smoothness;   // = 0.25
uniform float _Metallic;     // = 0
uniform sampler2D _MainTex;

void Shade(inout Surface surface) {
    vec2 uv = vUv * _Tiling.xy + _Tiling.zw;
    vec4 color = _Color;
    surface.Smoothness = _Smoothness;
    surface.Metallic = _Metallic;
    // Wear and dirt take hold first where the texture is dark.
    float grime = 0.5;
#ifdef HAS_MainTex
    color *= texture(_MainTex, uv);
#endif
#ifdef HAS_Surfaces
    vec3 at = vec3(uv, vSurface.x * 255.0);
    vec4 layer = texture(_Surfaces, at);
    color *= layer;
    grime = Saturate((0.96 - layer.g) * 5.0);
#ifdef CUTOUT
    // Mipmaps thin wire and leaves out; with distance a lower cover has to do.
    color.a *= 1.0 + min(fwidth(uv.x) + fwidth(uv.y), 0.06) * 22.0;
    surface.Normal = normalize(surface.Normal * 0.5 + vec3(0.0, 0.8, 0.0));
    surface.Wrap = vec3(0.6);
#else
    vec4 relief = texture(_Relief, at);
    surface.Normal = Lean(surface.Normal, uv, relief.xy * 2.0 - 1.0);
    surface.Smoothness = 1.0 - relief.z;
    surface.Metallic = relief.w;
#endif
#endif
    vec3 paint = surface.Albedo * ToLinear(color.rgb);
    float wear = vSurface.y * (0.2 + 0.6 * grime);
    float dirt = Saturate(vSurface.z * vSurface.z * (0.5 + grime + 1.5 * (1.0 - surface.Occlusion)));
    vec3 bared = mix(paint * 1.6, ToLinear(_WearColor.rgb), 0.5);
    surface.Albedo = mix(mix(paint, bared, wear), ToLinear(_DirtColor.rgb), dirt * 0.8);
    surface.Alpha = color.a;
    surface.Smoothness *= 1.0 - dirt;
    surface.Metallic *= 1.0 - dirt;
    surface.Emission = ToLinear(_EmissionColor.rgb) + paint * (vSurface.w * 4.0);
}

// Shows its colour whatever the light: lamps, screens, markers.
#define UNLIT

uniform vec4 _Color;  // = 1 1 1 1
uniform vec4 _Tiling; // = 1 1 0 0
uniform sampler2D _MainTex;

void Shade(inout Surface surface) {
    vec4 color = _Color;
#ifdef HAS_MainTex
    color *= texture(_MainTex, vUv * _Tiling.xy + _Tiling.zw);
#endif
    surface.Albedo *= ToLinear(color.rgb);
    surface.Alpha = color.a;
}

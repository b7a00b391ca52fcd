// Living skin: light creeps round into the shade, red furthest.
uniform vec4 _Color;       // = 1 1 1 1
uniform float _Smoothness; // = 0.42
uniform sampler2D _MainTex;

void Shade(inout Surface surface) {
    surface.Albedo *= ToLinear(texture(_MainTex, vUv).rgb * _Color.rgb);
    surface.Smoothness = _Smoothness;
    surface.Wrap = vec3(0.45, 0.25, 0.2);
}

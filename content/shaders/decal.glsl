// A picture projected by a Decal. It fades at the ends of its box and on surfaces that turn away.
uniform vec4 _Color;       // = 1 1 1 1
uniform float _Glow;       // = 0
uniform float _Smoothness; // = 0.35
uniform sampler2D _MainTex;

in vec2 vDecal; // Depth in the box, and how squarely the surface faces the projector

void Shade(inout Surface surface) {
    vec4 color = texture(_MainTex, vUv) * _Color;
    vec2 fromMiddle = abs(vUv - 0.5);
    float inside = Saturate((0.5 - max(fromMiddle.x, fromMiddle.y)) * 60.0) * Saturate((0.5 - abs(vDecal.x)) * 10.0);
    vec3 paint = ToLinear(color.rgb);
    surface.Albedo = paint * (1.0 - Saturate(_Glow));
    surface.Emission = paint * (_Glow * 2.0);
    surface.Alpha = color.a * inside * Saturate(vDecal.y * 4.0 - 0.2);
    surface.Smoothness = _Smoothness;
#ifdef SKINNED
    surface.Wrap = vec3(0.45, 0.25, 0.2);
#endif
}

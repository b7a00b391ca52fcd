// An eye: its picture, and a sick look laid over the whites.
uniform vec4 _Color;       // = 1 1 1 1
uniform float _Smoothness; // = 0.55
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex; // Its colour, and in alpha how much of it

void Shade(inout Surface surface) {
    vec3 color = texture(_MainTex, vUv).rgb * _Color.rgb;
#ifdef HAS_SecondTex
    vec4 look = texture(_SecondTex, vUv);
    color = mix(color, look.rgb * (0.3 + 0.7 * dot(color, vec3(0.33))), look.a);
#endif
    surface.Albedo *= ToLinear(color);
    surface.Smoothness = _Smoothness;
}

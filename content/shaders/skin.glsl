// Living skin: light creeps round into the shade, red furthest.
uniform vec4 _Color;       // = 1 1 1 1
uniform float _Smoothness; // = 0.42
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex; // A sick look laid over the skin: its colour, and in alpha how much of it

void Shade(inout Surface surface) {
    surface.Albedo *= ToLinear(texture(_MainTex, vUv).rgb * _Color.rgb);
#ifdef HAS_SecondTex
    // The look keeps the skin's own light and dark, so that it reads on every skin.
    vec4 look = texture(_SecondTex, vUv);
    float light = dot(surface.Albedo, vec3(0.3, 0.59, 0.11));
    surface.Albedo = mix(surface.Albedo, ToLinear(look.rgb) * (light * 1.5 + 0.05), look.a);
#endif
    surface.Smoothness = _Smoothness;
    surface.Wrap = vec3(0.45, 0.25, 0.2);
}

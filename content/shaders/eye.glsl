// An eye: its picture, a sick look laid over the whites, and the wet glint of the sky that makes a face look alive.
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

    // The glint mirrors a bright patch of sky above and beside the one who looks, so every eye has it wherever it
    // is seen from, a millimetre or so across, with a softer ring of sheen round it.
    vec3 side = normalize(cross(vec3(0.0, 1.0, 0.0), surface.View) + vec3(1e-4, 0.0, 0.0));
    vec3 towardsGlint = normalize(surface.View + vec3(0.0, 0.5, 0.0) + side * 0.3);
    float facing = dot(surface.Normal, normalize(towardsGlint + surface.View));
    float glint = smoothstep(0.985, 0.992, facing) + 0.12 * smoothstep(0.95, 0.98, facing);
    surface.Emission += Ambient(1.0) * (2.5 * glint) + vec3(0.35) * glint;
}

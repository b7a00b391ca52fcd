// Living skin: light creeps round into the shade, red furthest; pores and a faint blotching that the small skin
// pictures are too coarse to hold, laid on in the body's own space so that they follow it as it moves.
uniform vec4 _Color;       // = 1 1 1 1
uniform float _Smoothness; // = 0.42
uniform sampler2D _MainTex;
uniform sampler2D _SecondTex; // A sick look laid over the skin: its colour, and in alpha how much of it

const float PoreSpacing = 0.0016; // Metres
const float PoreDepth = 0.00012;  // Metres

float SkinHash(vec3 cell) { return fract(sin(dot(cell, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
vec3 SkinHash3(vec3 cell) {
    return fract(sin(vec3(dot(cell, vec3(127.1, 311.7, 74.7)), dot(cell, vec3(269.5, 183.3, 246.1)),
                          dot(cell, vec3(113.5, 271.9, 124.6)))) *
                 43758.5453);
}

// Smooth noise of 0..1 with a feature every unit.
float SkinNoise(vec3 at) {
    vec3 cell = floor(at);
    vec3 f = fract(at);
    f = f * f * (3.0 - 2.0 * f);
    float low = mix(mix(SkinHash(cell), SkinHash(cell + vec3(1, 0, 0)), f.x),
                    mix(SkinHash(cell + vec3(0, 1, 0)), SkinHash(cell + vec3(1, 1, 0)), f.x), f.y);
    float high = mix(mix(SkinHash(cell + vec3(0, 0, 1)), SkinHash(cell + vec3(1, 0, 1)), f.x),
                     mix(SkinHash(cell + vec3(0, 1, 1)), SkinHash(cell + vec3(1, 1, 1)), f.x), f.y);
    return mix(low, high, f.z);
}

// 1 in a pore, 0 between them: one small round pit in each cell of a unit grid, placed and sized at random and kept
// clear of the cell's walls, so that no neighbour need be asked.
float Pores(vec3 at) {
    vec3 cell = floor(at);
    vec3 draw = SkinHash3(cell);
    float radius = 0.1 + 0.14 * draw.z;
    float away = length(fract(at) - (0.3 + 0.4 * draw)) / radius;
    return Saturate(1.6 - 1.6 * away * away);
}

void Shade(inout Surface surface) {
    surface.Albedo *= ToLinear(texture(_MainTex, vUv).rgb * _Color.rgb);

    // Pores fade out before they would shimmer: by the time one spans a pixel they are gone.
    float footprint = length(fwidth(vBindPosition));
    float poreSharpness = Saturate(1.5 - footprint / PoreSpacing);
    float pores = Pores(vBindPosition / PoreSpacing) * poreSharpness;
    float blotches = SkinNoise(vBindPosition * 45.0) * 0.6 + SkinNoise(vBindPosition * 160.0) * 0.4;
    surface.Albedo *= (1.0 - 0.2 * pores) * mix(vec3(0.94, 0.96, 0.97), vec3(1.05, 1.0, 0.98), blotches);
#ifdef FINE
    // Each pore is a small pit: lean the normal down its sides.
    float height = -pores * PoreDepth;
    vec3 alongX = dFdx(vPosition), alongY = dFdy(vPosition);
    vec3 acrossX = cross(alongY, surface.Normal), acrossY = cross(surface.Normal, alongX);
    float area = dot(alongX, acrossX);
    vec3 slope = sign(area) * (dFdx(height) * acrossX + dFdy(height) * acrossY);
    surface.Normal = normalize(abs(area) * surface.Normal - slope);
#endif

#ifdef HAS_SecondTex
    // The look keeps the skin's own light and dark, so that it reads on every skin. A dark skin is lifted the more, and
    // a look of little colour of its own, as pallor, keeps some of the skin's warmth, or on dark skin it reads as grey.
    vec4 look = texture(_SecondTex, vUv);
    vec3 lookColor = ToLinear(look.rgb);
    const vec3 Luma = vec3(0.3, 0.59, 0.11);
    float light = dot(surface.Albedo, Luma);
    float lift = light * 1.5 + 0.05 + 0.1 * (1.0 - smoothstep(0.03, 0.3, light));
    float plain = Saturate(1.0 - 4.0 * (max(look.r, max(look.g, look.b)) - min(look.r, min(look.g, look.b))));
    vec3 warmth = surface.Albedo / max(light, 0.001) * dot(lookColor, Luma);
    surface.Albedo = mix(surface.Albedo, mix(lookColor, warmth, 0.4 * plain) * lift, look.a);
#endif
    // Pores hold no shine; the skin between them has a little sheen.
    surface.Smoothness = _Smoothness * (1.0 - 0.35 * pores) + 0.04 * (blotches - 0.5);
    surface.Wrap = vec3(0.45, 0.25, 0.2);
}

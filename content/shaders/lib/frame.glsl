// What every shader may know about the frame. gl/frame_uniforms.h fills it.
precision highp float;
precision highp sampler2DArray;
precision highp sampler2DShadow;

layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uWorldToStaticShadow;
    mat4 uWorldToMovingShadow;
    vec4 uEye;          // w: game time in seconds
    vec4 uScreenSize;   // xy: pixels
    vec4 uShadowTexels; // A texel in metres and in map coordinates; xy: static map, zw: moving map
    vec4 uTowardsSun;   // w: exposure
    vec4 uSunLight;     // The three lights are linear
    vec4 uSkyLight;
    vec4 uGroundLight;
    vec4 uFog;    // The air's colours are as displayed. w: density at height 0
    vec4 uHaze;   // w: 1 / the fog's height
    vec4 uZenith;
    vec4 uClouds; // w: cover
    vec4 uLightPositions[4]; // w: 1 / range squared
    vec4 uLightColors[4];
    vec4 uLightCones[4];
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }

// A square stands in for the sRGB curve: close enough, and nearly free without a graphics card.
vec3 ToLinear(vec3 color) { return color * color; }

// Filmic: a soft toe and a long shoulder. Gives a colour for the display.
vec3 ToneMap(vec3 light) {
    vec3 x = light * (0.72 * uTowardsSun.w);
    return sqrt(clamp(x * (2.51 * x + 0.11) / (x * (2.43 * x + 0.72) + 0.17), 0.0, 1.0));
}

vec3 FogColor(vec3 direction) {
    float sunward = dot(direction, uTowardsSun.xyz) * 0.5 + 0.5;
    sunward *= sunward;
    return mix(uFog.rgb, uHaze.rgb, sunward * sunward);
}

// How much of a point that far away the air hides, 0..1.
float FogAmount(vec3 point, float range) {
    float thinning = 1.0 + max(point.y + uEye.y, 0.0) * 0.25 * uHaze.w;
    float depth = range * uFog.w / (thinning * thinning);
    return 1.0 - 1.0 / (1.0 + depth + 0.6 * depth * depth);
}

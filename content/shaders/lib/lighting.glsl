#include "lib/surface.glsl"

uniform sampler2DShadow uStaticShadows;
uniform sampler2DShadow uMovingShadows;

const float ShadowDepthMetres = 256.0;

// 1 in the sun. Only casters more than `clearance` metres nearer to it count.
float SampleShadow(sampler2DShadow map, mat4 worldToMap, vec2 texel, vec3 normal, float clearance) {
    vec3 at = (worldToMap * vec4(vPosition + normal * (texel.x * 1.4), 1.0)).xyz;
    at.z -= (clearance + texel.x) / ShadowDepthMetres;
#ifdef SOFT_SHADOWS
    vec3 step = vec3(0.9, 0.35, 0.0) * texel.y;
    vec3 across = vec3(-step.y, step.x, 0.0);
    float light = 0.25 * (texture(map, at + step) + texture(map, at - step) + texture(map, at + across) +
                          texture(map, at - across));
#else
    float light = texture(map, at);
#endif
    vec2 fromMiddle = abs(at.xy - 0.5);
    return max(light, Saturate(max(fromMiddle.x, fromMiddle.y) * 20.0 - 9.0));
}

float SunVisibility(vec3 normal) {
#ifdef SKINNED
    // A figure casts with its coarsest mesh, which must not blotch its own face.
    const float clearance = 0.22;
#else
    const float clearance = 0.02;
#endif
    return SampleShadow(uStaticShadows, uWorldToStaticShadow, uShadowTexels.xy, normal, 0.02) *
           SampleShadow(uMovingShadows, uWorldToMovingShadow, uShadowTexels.zw, normal, clearance);
}

// What reaches the eye from a light of strength 1 in that direction.
vec3 Reflect(Surface surface, vec3 diffuse, vec3 specular, vec3 towardsLight) {
    float facing = dot(surface.Normal, towardsLight);
    vec3 wrapped = max(facing + surface.Wrap, 0.0) / (1.0 + surface.Wrap);

    float roughness = max(1.0 - surface.Smoothness, 0.12);
    roughness *= roughness;
    float spread = roughness * roughness;
    float alignment = Saturate(dot(surface.Normal, normalize(towardsLight + surface.View)));
    float falloff = alignment * alignment * (spread - 1.0) + 1.0001;
    float highlight = spread / (falloff * falloff * (roughness * 3.0 + 2.0));
    return diffuse * wrapped + specular * (highlight * Saturate(facing));
}

vec3 Ambient(float up) { return mix(uGroundLight.rgb, uSkyLight.rgb, Saturate(up * 0.5 + 0.5)); }

vec3 Illuminate(Surface surface) {
    // Metal keeps part of its diffuse colour, having only a plain sky to mirror.
    vec3 diffuse = surface.Albedo * (1.0 - 0.65 * surface.Metallic);
    vec3 specular = mix(vec3(0.04), surface.Albedo, surface.Metallic);
    float direct = 0.55 + 0.45 * surface.Occlusion;

    vec3 light = Reflect(surface, diffuse, specular, uTowardsSun.xyz) * uSunLight.rgb * SunVisibility(surface.Normal);
    for (int index = 0; index < LIGHTS; ++index) {
        vec3 offset = uLightPositions[index].xyz - vPosition;
        float squared = dot(offset, offset) + 1e-6;
        vec3 towardsLight = offset * inversesqrt(squared);
        float reach = Saturate(1.0 - squared * uLightPositions[index].w) *
                      Saturate(uLightCones[index].w - dot(uLightCones[index].xyz, towardsLight));
        light += Reflect(surface, diffuse, specular, towardsLight) * uLightColors[index].rgb * (reach * reach);
    }

    float towardsEye = dot(surface.Normal, surface.View);
    float grazing = 1.0 - Saturate(towardsEye);
    grazing *= grazing;
    vec3 mirrored = specular + grazing * grazing * surface.Smoothness * surface.Smoothness * 0.8;
    float mirroredUp = 2.0 * towardsEye * surface.Normal.y - surface.View.y;
    // The sunward half of the sky is the brighter, which keeps shapes readable in the shade.
    float sunward = 1.0 + 0.2 * dot(surface.Normal.xz, uTowardsSun.xz);
    vec3 ambient = diffuse * Ambient(surface.Normal.y) * sunward + mirrored * Ambient(mirroredUp * 3.0);
    return light * direct + ambient * surface.Occlusion + surface.Emission;
}

// A gradient from the fog up to the zenith, the sun, and one drifting sheet of cloud.
uniform sampler2D _Clouds; // r: thickness, g: finer billows that shade it

vec3 Sky(vec3 direction) {
    float height = max(direction.y, 0.0);
    float nearHorizon = (1.0 - height) * (1.0 - height);
    vec3 horizon = FogColor(direction);
    vec3 color = mix(uZenith.rgb, horizon, nearHorizon * (0.35 + 0.65 * nearHorizon));

    float fromSun = 1.0 - dot(direction, uTowardsSun.xyz);
    float halo = 1.0 / (1.0 + fromSun * 28.0);
    color = mix(color, uHaze.rgb, halo * 0.85) + Saturate(0.0006 / (fromSun + 1e-5) - 0.04);

    vec2 cloud = texture(_Clouds, direction.xz / (height + 0.16) * 0.14 + uEye.w * vec2(0.0011, 0.0004)).rg;
    float thickness = cloud.r + uClouds.w - 1.0;
    float cover = smoothstep(-0.04, 0.2, thickness) * smoothstep(0.01, 0.2, height);
    vec3 lit = mix(uClouds.rgb, uHaze.rgb * 1.08, Saturate(halo * 2.0 + 0.2));
    vec3 shaded = mix(uFog.rgb, uZenith.rgb, 0.35) * 0.9;
    return mix(color, mix(lit, shaded, Saturate(thickness * 2.4 + (cloud.g - 0.55) * 1.3)), cover * 0.9);
}

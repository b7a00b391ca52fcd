#include "lib/pose.glsl"

uniform float _OutlineWidth; // In pixels of a screen 720 high

void main() {
    mat3x4 pose = Pose();
    vec3 position = vec4(aPosition, 1.0) * pose;
    // A little nearer to the eye, so that the ground does not swallow the rim of what stands on it.
    vec4 clip = uWorldToClip * vec4(mix(position, uEye.xyz, 0.03), 1.0);
    vec4 along = uWorldToClip * vec4(PoseNormal(pose), 0.0);
    vec2 outwards = (along.xy * clip.w - clip.xy * along.w) * uScreenSize.xy;
    outwards /= max(length(outwards), 1e-6);
    clip.xy += outwards * vec2(uScreenSize.y / uScreenSize.x, 1.0) * (_OutlineWidth / 360.0 * clip.w);
    gl_Position = clip;
}

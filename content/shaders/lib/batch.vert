#include "lib/frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;

uniform mat4 uMatrix;

out vec2 vPosition;
out vec2 vUv;
out vec4 vTint;

void main() {
    vPosition = aPosition.xy;
    vUv = aUv;
    vTint = aTint;
#ifdef IN_WORLD
    vec4 world = uMatrix * vec4(aPosition, 1.0);
    vTint.a *= 1.0 - FogAmount(world.xyz, distance(uEye.xyz, world.xyz));
    gl_Position = uWorldToClip * world;
#else
    gl_Position = vec4(aPosition.xy / uScreenSize.xy * 2.0 - 1.0, 0.0, 1.0);
#endif
}

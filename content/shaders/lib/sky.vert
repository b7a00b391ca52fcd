#include "lib/frame.glsl"

layout(location = 0) in vec3 aPosition;

out vec3 vDirection;

void main() {
    mat4 clipToWorld = inverse(uWorldToClip);
    vec4 near = clipToWorld * vec4(aPosition.xy, -1.0, 1.0);
    vec4 far = clipToWorld * vec4(aPosition.xy, 0.99, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(aPosition, 1.0);
}

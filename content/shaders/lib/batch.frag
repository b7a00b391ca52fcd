// A batch's shader defines `vec4 Paint()` from these, in displayed colours with straight alpha.
#include "lib/frame.glsl"
#include "lib/output.glsl"

in vec2 vPosition;
in vec2 vUv;
in vec4 vTint;
uniform sampler2D uImage;
uniform vec4 uClip;

#include SURFACE

void main() {
    vec4 color = Paint();
#ifdef CLIPPED
    vec2 inside = step(uClip.xy, vPosition) * step(vPosition, uClip.zw);
    color.a *= inside.x * inside.y;
#endif
    Output(color.rgb, color.a);
}

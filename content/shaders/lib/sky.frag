#include "lib/frame.glsl"
#include SURFACE

in vec3 vDirection;
out vec4 oColor;

void main() { oColor = vec4(Sky(normalize(vDirection)), 1.0); }

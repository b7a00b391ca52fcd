#include "lib/pose.glsl"

void main() { gl_Position = uWorldToClip * vec4(vec4(aPosition, 1.0) * Pose(), 1.0); }

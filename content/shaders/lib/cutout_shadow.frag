#include "lib/surface.glsl"
#include SURFACE

uniform float _Cutoff; // = 0.5

void main() {
    Surface surface = DefaultSurface();
    Shade(surface);
    if (surface.Alpha < _Cutoff) discard;
}

// The canvas, particles and lines.
uniform vec4 _Color;     // = 1 1 1 1
uniform vec4 _TintColor; // = 1 1 1 1

vec4 Paint() { return texture(uImage, vUv) * vTint * _Color * _TintColor; }

precision highp float;

uniform vec4 _Color;
out vec4 oColor;

void main() { oColor = _Color; }

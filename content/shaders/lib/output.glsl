// Writes a displayed colour in the form that the material's blend mode needs.
out vec4 oColor;

void Output(vec3 color, float alpha) {
#if defined(SOLID)
    oColor = vec4(color, 1.0);
#elif defined(MULTIPLY)
    oColor = vec4(mix(vec3(1.0), color, alpha), 1.0);
#else
    oColor = vec4(color, alpha);
#endif
}

// The texture arrays that all props and the ground share; tools/bake/surfaces paints them.
uniform sampler2DArray _Surfaces; // Colour and cover
uniform sampler2DArray _Relief;   // Slope along u and v, roughness, metalness

// Leans the normal by a slope in texture space, whose axes are found from how `uv` changes across the screen.
vec3 Lean(vec3 normal, vec2 uv, vec2 slope) {
    vec3 acrossX = cross(dFdy(vPosition), normal);
    vec3 acrossY = cross(normal, dFdx(vPosition));
    vec2 perX = dFdx(uv);
    vec2 perY = dFdy(uv);
    vec3 alongU = acrossX * perX.x + acrossY * perY.x;
    vec3 alongV = acrossX * perX.y + acrossY * perY.y;
    float scale = inversesqrt(max(dot(alongU, alongU), dot(alongV, alongV)) + 1e-30);
    return normalize(normal + (alongU * slope.x + alongV * slope.y) * (scale * sign(dot(dFdx(vPosition), acrossX))));
}

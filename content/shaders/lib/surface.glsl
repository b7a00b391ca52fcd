// What a surface shader works with. content/shaders/NAME.glsl declares its properties, each with its default,
//
//     uniform vec4 _Color; // = 1 1 1 1
//
// and defines `void Shade(inout Surface surface)`. Colours and textures arrive in sRGB. A texture that the material
// sets defines HAS_Name, and one that it does not is white. `#define UNLIT` shows Albedo as it is, without light or
// tone mapping. FINE is defined above the lowest quality level.
#include "lib/frame.glsl"

in vec3 vPosition;     // In the world
in vec3 vNormal;
in vec2 vUv;
in vec4 vTint;         // a: baked occlusion
in vec4 vSurface;      // The vertex's four Surface bytes, 0..1
in vec3 vBindPosition; // In the mesh, before skinning; in the world for a static mesh
in vec3 vBindNormal;

struct Surface {
    vec3 Albedo; // Linear; starts as the vertex tint
    float Alpha;
    vec3 Normal;
    vec3 View;   // Towards the eye
    float Smoothness;
    float Metallic;
    float Occlusion;
    vec3 Emission;
    vec3 Wrap;   // How far each colour of light creeps round into the shade, 0..1
};

Surface DefaultSurface() {
    vec3 normal = normalize(vNormal);
#ifdef DOUBLE_SIDED
    if (!gl_FrontFacing) normal = -normal;
#endif
    vec3 view = normalize(uEye.xyz - vPosition);
    return Surface(ToLinear(vTint.rgb), 1.0, normal, view, 0.2, 0.0, vTint.a, vec3(0.0), vec3(0.0));
}

// Tilts the normal as if the surface were raised by `height` metres here.
vec3 Bump(vec3 normal, float height) {
    vec3 alongX = dFdx(vPosition);
    vec3 alongY = dFdy(vPosition);
    vec3 acrossX = cross(alongY, normal);
    float area = dot(alongX, acrossX);
    vec3 slope = dFdx(height) * acrossX + dFdy(height) * cross(normal, alongX);
    return normalize(normal * (abs(area) + 1e-14) - sign(area) * slope);
}

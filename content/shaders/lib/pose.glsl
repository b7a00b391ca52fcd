// A mesh's vertex inputs, and the matrix that takes this vertex into the world.
#include "lib/frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTint;
layout(location = 4) in vec4 aSurface;

#ifdef SKINNED
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
// The bones of every figure in the draw, three texels to a bone: row gl_InstanceID holds this figure's, or in a draw
// of several figures' meshes merged, the row that each vertex names.
uniform highp sampler2D uPalettes;
#ifdef MERGED
layout(location = 10) in float aRow;
#define FIGURE_ROW int(aRow)
#else
#define FIGURE_ROW gl_InstanceID
#endif

mat3x4 Bone(float index) {
    ivec2 first = ivec2(int(index) * 3, FIGURE_ROW);
    return mat3x4(texelFetch(uPalettes, first, 0), texelFetch(uPalettes, first + ivec2(1, 0), 0),
                  texelFetch(uPalettes, first + ivec2(2, 0), 0));
}

// Its columns are the usual matrix's rows, so a point is multiplied from the left.
mat3x4 Pose() {
    return Bone(aBones.x) * aWeights.x + Bone(aBones.y) * aWeights.y + Bone(aBones.z) * aWeights.z +
           Bone(aBones.w) * aWeights.w;
}

vec3 PoseNormal(mat3x4 pose) { return vec4(aNormal, 0.0) * pose; }
#else
layout(location = 7) in mat3x4 aMatrix;

mat3x4 Pose() { return aMatrix; }

vec3 PoseNormal(mat3x4 pose) {
    vec3 squaredScale = pose[0].xyz * pose[0].xyz + pose[1].xyz * pose[1].xyz + pose[2].xyz * pose[2].xyz;
    return vec4(aNormal / max(squaredScale, 1e-12), 0.0) * pose;
}
#endif

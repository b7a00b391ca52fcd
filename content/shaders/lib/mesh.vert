#include "lib/pose.glsl"

out vec3 vPosition;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTint;
out vec4 vSurface;
out vec3 vBindPosition;
out vec3 vBindNormal;

#ifdef DECAL
uniform mat4 uMeshToDecal;
out vec2 vDecal;
#endif

void main() {
    mat3x4 pose = Pose();
    vPosition = vec4(aPosition, 1.0) * pose;
    vNormal = PoseNormal(pose);
    vUv = aUv;
    vTint = aTint;
    vSurface = aSurface;
    vBindPosition = aPosition;
    vBindNormal = aNormal;
#ifdef DECAL
    vec3 inBox = (uMeshToDecal * vec4(aPosition, 1.0)).xyz;
    vec3 projection = normalize(vec3(uMeshToDecal[0].z, uMeshToDecal[1].z, uMeshToDecal[2].z));
    vUv = vec2(0.5 + inBox.x, 0.5 - inBox.y);
    vDecal = vec2(inBox.z, -dot(aNormal, projection));
#endif
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}

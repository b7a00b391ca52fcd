/*
 * Builds a shadow map's view: an orthographic box around a point, in axes turned to the sun.
 */
#include "engine/render/frame.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ShadowView ShadowView::Around(Vec3 center, Vec3 towardsSun, ShadowSettings settings) {
    constexpr float HalfDepth = 128; // lib/lighting.glsl has the same figure.
    const float texel = 2 * settings.Range / settings.Resolution;
    const Mat4 worldToSun = glm::mat4_cast(glm::inverse(LookRotation(-towardsSun)));
    // Texels line up with the axes only in sun space: a Range of 50 at Resolution 1000 gives 0.1,
    // taking 3.27 to 3.3.
    const Vec3 middle = glm::round(Vec3(worldToSun * Vec4(center, 1)) / texel) * texel;
    const Vec3 extent{settings.Range, settings.Range, HalfDepth};
    const Vec3 low = middle - extent;
    const Vec3 high = middle + extent;
    return {glm::ortho(low.x, high.x, low.y, high.y, low.z, high.z) * worldToSun, settings.Resolution, texel};
}

} // namespace engine

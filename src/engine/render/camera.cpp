/*
 * Derives view and projection matrices from the owner's pose and the lens settings, and uses them
 * to convert between world points and screen pixels. The screen's size is read afresh on each
 * call, so results follow a resize.
 */
#include "engine/render/camera.h"

#include "engine/input/screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Camera* Camera::Main() {
    const auto found = std::ranges::find(All(), false, &Camera::IsOverlay);
    return found != All().end() ? *found : nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = WorldToClip() * Vec4(point, 1);
    // A point with w = 0 cannot be divided, so it lands in the middle of the screen.
    const Vec2 normalized = clip.w != 0 ? Vec2(clip) / clip.w : Vec2(0);
    return {(normalized + 1.0f) * 0.5f * Vec2(Screen::Size()), glm::dot(point - Owner().Position(), Owner().Forward())};
}

ViewRay Camera::ScreenToRay(Vec2 point) const {
    const Vec2 size = Screen::Size();
    const Mat4 projection = Projection(size.x / size.y);
    // Undoes the projection's scale: at 60 degrees the top edge gives 1 / 1.732 = 0.577 at
    // distance 1.
    const Vec2 offset = (point / size * 2.0f - 1.0f) / Vec2(projection[0][0], projection[1][1]);
    if (IsOrthographic) return {Owner().Position() + Owner().Rotation() * Vec3(offset, 0), Owner().Forward()};
    return {Owner().Position(), Owner().Rotation() * Normalized(Vec3(offset, 1))};
}

Frustum Camera::GetFrustum() const { return Frustum::Of(WorldToClip()); }

Mat4 Camera::WorldToView() const {
    // The translation applies first, then the inverse rotation.
    return glm::translate(glm::mat4_cast(glm::inverse(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection(float aspect) const {
    if (!IsOrthographic) return glm::perspective(glm::radians(_fieldOfView), aspect, NearClip, FarClip);
    const Vec2 half{_orthographicSize * aspect, _orthographicSize};
    return glm::ortho(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Mat4 Camera::WorldToClip() const {
    const Vec2 size = Screen::Size();
    return Projection(size.x / size.y) * WorldToView();
}

} // namespace engine

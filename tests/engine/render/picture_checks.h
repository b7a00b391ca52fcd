#pragma once

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

class Camera;

/// Where `point` falls in a picture of `height` rows that `camera` takes: from the top left, as pictures count.
glm::ivec2 PicturePoint(const Camera& camera, Vec3 point, int height);

float Brightness(const Pixel& pixel);

/// Of the pixels in a square round `middle`, how many differ clearly between the pictures.
int Changed(const Picture& before, const Picture& after, glm::ivec2 middle, int reach);

} // namespace engine

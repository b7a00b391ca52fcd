#pragma once

#include "engine/render/gl/name.h"

#include <glm/vec2.hpp>

namespace engine::gl {

/// Colour, depth and stencil to draw into.
class ColorTarget {
public:
    /// Its framebuffer, with storage for this size.
    unsigned Prepare(glm::ivec2 size, int samples = 1);
    unsigned Id() const { return _framebuffer; }
    glm::ivec2 Size() const { return _size; }

private:
    Name<Kind::Framebuffer> _framebuffer;
    Name<Kind::Renderbuffer> _color;
    Name<Kind::Renderbuffer> _depth;
    glm::ivec2 _size{0};
    int _samples = 0;
};

/// A square of depths that shaders compare against.
class ShadowTarget {
public:
    ShadowTarget() { Resize(1); }

    /// Binds it, cleared, to be drawn into.
    void Begin(int resolution);
    void BindTexture(int unit) const;

private:
    void Resize(int resolution);

    Name<Kind::Framebuffer> _framebuffer;
    Name<Kind::Texture> _depth;
    int _resolution = 0;
};

/// Copies the colours, resolving samples or stretching.
void CopyColors(unsigned from, glm::ivec2 fromSize, unsigned to, glm::ivec2 toSize);

} // namespace engine::gl

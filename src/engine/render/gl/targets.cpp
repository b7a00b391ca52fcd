/*
 * Manages the framebuffers that frames and shadow maps are drawn into, and copies colours between
 * them. Both kinds of target keep their storage until another size is asked for, so asking again
 * every frame is cheap.
 */
#include "engine/render/gl/targets.h"

#include <GLES3/gl3.h>

namespace engine::gl {

unsigned ColorTarget::Prepare(glm::ivec2 size, int samples) {
    // Nothing is bound on this path, so callers must bind the returned framebuffer themselves.
    if (size == _size && samples == _samples) return _framebuffer;
    _size = size;
    _samples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples means plain storage, so a count of 1 gives no multisampling.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    return _framebuffer;
}

void ShadowTarget::Begin(int resolution) {
    if (resolution != _resolution) Resize(resolution);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, resolution, resolution);
    // Clearing obeys the depth mask; with it off, the old depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowTarget::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depth);
}

void ShadowTarget::Resize(int resolution) {
    _resolution = resolution;
    // Storage made by glTexStorage2D cannot change size, so a new size needs a new texture.
    _depth = {};
    BindTexture(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups now return the result of a depth comparison, not the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
}

void CopyColors(unsigned from, glm::ivec2 fromSize, unsigned to, glm::ivec2 toSize) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Equal sizes copy texel for texel, and resolving samples requires them.
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

} // namespace engine::gl

/*
 * Makes and deletes OpenGL objects of every kind through one pair of functions, so that `Name` can
 * own any of them.
 */
#include "engine/render/gl/name.h"

#include <GLES3/gl3.h>

namespace engine::gl {

unsigned CreateName(Kind kind) {
    GLuint id = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Sampler: glGenSamplers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    // Programs are the exception: they are made one at a time and returned, not written through a
    // pointer.
    case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

// An id of 0, which a moved-from `Name` holds, is silently ignored by OpenGL.
void DeleteName(Kind kind, unsigned id) {
    switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Sampler: glDeleteSamplers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

} // namespace engine::gl

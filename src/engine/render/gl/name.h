#pragma once

#include <utility>

/// The only code that talks to OpenGL. All of it lives and dies with the Display's context.
namespace engine::gl {

enum class Kind { Buffer, Texture, Sampler, Renderbuffer, Framebuffer, VertexArray, Program };

unsigned CreateName(Kind kind);
void DeleteName(Kind kind, unsigned id);

/// Owns one OpenGL object.
template <Kind kind> class Name {
public:
    Name() : _id(CreateName(kind)) {}
    ~Name() { DeleteName(kind, _id); }
    Name(Name&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }

    operator unsigned() const { return _id; }

private:
    unsigned _id;
};

using Buffer = Name<Kind::Buffer>;

} // namespace engine::gl

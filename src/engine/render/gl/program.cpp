/*
 * Assembles a shader program from a key and sets its uniforms from materials. The constructor
 * pastes each stage's source together, compiles and links both, ties the shared samplers to fixed
 * texture units, and records each active uniform whose name starts with an underscore as a
 * property. Apply later walks that record for every material. Both write uniforms with calls that
 * act on the program in use, so Use must come first.
 */
#include "engine/render/gl/program.h"

#include "engine/core/fault.h"
#include "engine/storage/files.h"

#include <GLES3/gl3.h>

#include <set>
#include <sstream>

namespace engine::gl {
namespace {

/// Pastes each included file, once.
void Expand(const std::string& file, const ProgramKey& key, std::set<std::string>& seen, std::string& source) {
    constexpr std::string_view Include = "#include ";
    // A file is marked before it is read, so files that include each other end here instead of
    // recursing forever.
    if (!seen.insert(file).second) return;
    std::istringstream lines(ReadContent("shaders/" + file));
    for (std::string line; std::getline(lines, line);) {
        // The directive counts only at the very start of a line; an indented one goes on to the
        // compiler as it stands.
        if (!line.starts_with(Include)) {
            source += line + '\n';
            continue;
        }
        const std::string target = line.substr(Include.size());
        // The bare word SURFACE gives the key's own file, so a Surface of "lit" reads lit.glsl.
        // Any other target loses its first and last characters, the quotes. Paths start from
        // shaders/, not from the including file.
        Expand(target == "SURFACE" ? key.Surface + ".glsl" : target.substr(1, target.size() - 2), key, seen, source);
    }
}

std::string SourceOf(const ProgramKey& key, const char* extension) {
    // GLSL wants the version before anything else. The defines come next, so that they hold in
    // every file pasted after them.
    std::string source = "#version 300 es\n" + key.Defines;
    std::set<std::string> seen;
    Expand("lib/" + key.Stage + extension, key, seen, source);
    return source;
}

// The shader and program log functions share one signature, so this serves both. The message keeps
// only the log's first line, cut at 511 characters.
template <class GetLog> [[noreturn]] void FailWithLog(const ProgramKey& key, GLuint id, GetLog getLog) {
    char log[512] = {};
    getLog(id, sizeof log, nullptr, log);
    const std::string_view text = log;
    throw FatalError("the shader \"" + key.Surface + "\" (" + key.Stage +
                     ") does not compile: " + std::string(text.substr(0, text.find('\n'))));
}

void Attach(GLuint program, GLenum type, const std::string& source, const ProgramKey& key) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lives on while it is attached.
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) FailWithLog(key, shader, glGetShaderInfoLog);
}

/// Reads the numbers of `uniform vec4 _Color; // = 1 1 1 1`.
Vec4 DefaultOf(const std::string& property, const std::string& source) {
    Vec4 value{0};
    // The space and the semicolon keep _Color from matching inside _ColorTint. A property declared
    // in any other form gets zeros.
    const std::size_t declaration = source.find(" " + property + ";");
    if (declaration == std::string::npos) return value;
    const std::string line = source.substr(declaration, source.find('\n', declaration) - declaration);
    // Numbers left out stay zero: "// = 0.5" gives 0.5 0 0 0.
    if (const std::size_t mark = line.find("// ="); mark != std::string::npos)
        std::istringstream(line.substr(mark + 4)) >> value.x >> value.y >> value.z >> value.w;
    return value;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY; }

} // namespace

Program::Program(const ProgramKey& key) {
    const std::string vertex = SourceOf(key, ".vert");
    const std::string fragment = SourceOf(key, ".frag");
    Attach(_id, GL_VERTEX_SHADER, vertex, key);
    Attach(_id, GL_FRAGMENT_SHADER, fragment, key);
    glLinkProgram(_id);
    GLint isLinked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) FailWithLog(key, _id, glGetProgramInfoLog);

    // Units are stored in the program itself, so setting them once here is enough.
    Use();
    glUniform1i(Location("uImage"), BatchTextureUnit);
    glUniform1i(Location("uStaticShadows"), StaticShadowUnit);
    glUniform1i(Location("uMovingShadows"), MovingShadowUnit);
    glUniform1i(Location("uPalettes"), PaletteUnit);
    // With the fragment source first, its default wins where both stages declare a property.
    FindProperties(fragment + vertex);
}

void Program::FindProperties(const std::string& source) {
    GLint count = 0;
    glGetProgramiv(_id, GL_ACTIVE_UNIFORMS, &count);
    int nextUnit = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[64] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_id, index, sizeof name, nullptr, &size, &type, name);
        if (name[0] != '_') continue;
        _properties.push_back({name, Location(name), type, DefaultOf(name, source), nextUnit});
        // Only samplers use up a unit: _Color, _Main and _Detail, listed in that order, record 0,
        // 0 and 1, and the first is not used.
        if (IsSampler(type)) glUniform1i(Location(name), nextUnit++);
    }
}

void Program::Use() const { glUseProgram(_id); }

int Program::Location(const char* uniform) const { return glGetUniformLocation(_id, uniform); }

void Program::Apply(const Material& material, Textures& textures, Filtering filtering) const {
    for (const Property& property : _properties) {
        if (IsSampler(property.Type)) {
            const bool asArray = property.Type == GL_SAMPLER_2D_ARRAY;
            textures.Bind(property.Unit, material.GetTexture(property.Name), asArray, filtering);
            continue;
        }
        const Vec4* given = material.FindVector(property.Name);
        // The four floats lie side by side, so one pointer serves every type; a float property
        // takes just x.
        const float* value = &(given ? *given : property.Default).x;
        switch (property.Type) {
        case GL_FLOAT: glUniform1fv(property.Location, 1, value); break;
        case GL_FLOAT_VEC2: glUniform2fv(property.Location, 1, value); break;
        case GL_FLOAT_VEC3: glUniform3fv(property.Location, 1, value); break;
        default: glUniform4fv(property.Location, 1, value);
        }
    }
}

} // namespace engine::gl

#include "engine/render/display.h"

#include "engine/core/fault.h"
#include "engine/render/gl/pipeline.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

constexpr glm::ivec2 SmallestWindow{480, 270};
constexpr const char* NoDisplay = "there is no display to open a window on (is DISPLAY set?)";

/// With no display server SDL falls back on drivers that show nothing.
bool ShowsAnything(std::string_view driver) { return driver != "offscreen" && driver != "dummy" && driver != "evdev"; }

/// Asking SDL with no display server named lets the libraries that it tries print complaints of their own.
bool NamesADisplayServer() {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = SDL_getenv(variable); value && *value) return true;
    return false;
}

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// A driver with no graphics card keeps its textures and buffers in the program's memory, and pictures are decoded
/// there on their way to it: blocks of a megabyte and more that are freed as often as they are made. The C library
/// gives such a block back to the system when it is freed, but then raises its bar for doing so to that block's size,
/// and keeps every smaller one that is freed later in its heap, where it counts against the game until the heap's top
/// happens to be free. A fixed bar keeps the blocks of 512 KiB and more out of the heap: the first seconds of the full
/// day peaked 25 MiB lower with it.
void ReturnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LargeBlock = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
}

} // namespace

Display::Display(const DisplayOptions& options) : _isOffscreen(options.IsOffscreen) {
    ReturnLargeBlocks();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, _isOffscreen ? "1" : "0");
    if (_isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (!_isOffscreen && !NamesADisplayServer()) Fail(NoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("there is no display: ") + SDL_GetError());
    if (!_isOffscreen && !SDL_getenv("SDL_VIDEODRIVER") && !ShowsAnything(SDL_GetCurrentVideoDriver())) Fail(NoDisplay);

    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.IsFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.Size.x,
                               options.Size.y, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
    if (!_isOffscreen) {
        SDL_SetWindowMinimumSize(_window, SmallestWindow.x, SmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }
    const std::string device = DeviceName();
    const bool isSoftware = device.starts_with("llvmpipe") || device.starts_with("softpipe");
    _pipeline = std::make_unique<gl::Pipeline>(isSoftware);
}

Display::~Display() { Close(); }

Display& Display::Current() {
    if (Display* display = World::Find<Display>()) return *display;
    return World::Install(std::make_unique<Display>(DisplayOptions{.IsOffscreen = true}));
}

glm::ivec2 Display::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

bool Display::IsFullScreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Display::SetFullScreen(bool isFullScreen) {
    SDL_SetWindowFullscreen(_window, isFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Display::SetScreenSaverAllowed(bool isAllowed) {
    if (isAllowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

std::string Display::DeviceName() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

std::string Display::DeviceVendor() const {
    const GLubyte* vendor = glGetString(GL_VENDOR);
    return vendor ? reinterpret_cast<const char*>(vendor) : "";
}

std::string Display::DeviceVersion() const {
    const GLubyte* version = glGetString(GL_VERSION);
    return version ? reinterpret_cast<const char*>(version) : "";
}

int Display::MaxTextureSize() const {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

void Display::Present() {
    if (_isOffscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(_window);
}

void Display::Fail(const std::string& problem) {
    Close();
    throw FatalError(problem);
}

void Display::Close() {
    _pipeline.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace engine

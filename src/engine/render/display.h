#pragma once

#include "engine/scene/world.h"

#include <glm/vec2.hpp>

#include <string>

struct SDL_Window;

namespace engine {

namespace gl {
class Pipeline;
}

struct DisplayOptions {
    std::string Title;
    glm::ivec2 Size{1280, 720};
    bool IsFullScreen = false;
    /// Needs no display server, and shows nothing.
    bool IsOffscreen = false;
};

/// The window and its OpenGL ES 3.0 context: World::Install(std::make_unique<Display>(options)).
class Display final : public Module {
public:
    /// A FatalError if there is no display or no OpenGL ES 3.
    explicit Display(const DisplayOptions& options);
    ~Display() override;

    /// The installed display, or else a new offscreen one.
    static Display& Current();

    bool IsOffscreen() const { return _isOffscreen; }
    /// In pixels; it follows the window as that is resized.
    glm::ivec2 Size() const;
    bool IsFullScreen() const;
    void SetFullScreen(bool isFullScreen);
    /// Whether the system's screen saver may come while the window is open; at first it may not.
    void SetScreenSaverAllowed(bool isAllowed);
    /// For the input layer.
    SDL_Window* Window() const { return _window; }
    /// The driver's name for the graphics card.
    std::string DeviceName() const;
    /// Its maker and the driver's version text.
    std::string DeviceVendor() const;
    std::string DeviceVersion() const;
    /// The side of the largest texture it takes, in texels.
    int MaxTextureSize() const;

    /// Shows what was drawn; offscreen, waits until it is finished.
    void Present();
    gl::Pipeline& GetPipeline() { return *_pipeline; }

private:
    [[noreturn]] void Fail(const std::string& problem);
    void Close();

    bool _isOffscreen;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::unique_ptr<gl::Pipeline> _pipeline;
};

} // namespace engine

#pragma once

#include "engine/core/event.h"
#include "engine/scene/world.h"

#include <string>
#include <utility>

namespace engine {

/// The running program as the device sees it.
class Application final : public Module {
public:
    static Application& Current() { return World::Get<Application>(); }

    static inline Event<bool> OnFocus;
    /// True on going to the background, false on coming back.
    static inline Event<bool> OnPause;
    static inline Event<> OnQuit;

    std::string ProductName;
    std::string CompanyName;
    std::string Identifier;
    std::string Version;
    /// In English, such as "Ukrainian" or "ChineseSimplified"; "Unknown" if the device does not say.
    std::string SystemLanguage = "English";
    /// Frames a second; 0 leaves it to the display.
    int TargetFrameRate = 0;

    /// Ends the program after this frame.
    void Quit() {
        if (!std::exchange(_isQuitting, true)) OnQuit.Raise();
    }
    bool IsQuitting() const { return _isQuitting; }

private:
    bool _isQuitting = false;
};

} // namespace engine

#pragma once

#include "engine/core/format.h"

#include <string_view>

namespace engine {
class Object;
}

namespace sequora::studio {

/// The module's way to the developer log. A context names the scene object that a line is about.
class CustomDebug {
public:
    static constexpr bool Enable = true;

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object& context);
    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Object& context);
    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Object& context);

    /// With "{0}"-style placeholders.
    template <class... Args> static void LogFormat(std::string_view format, const Args&... arguments) {
        Log(engine::Format(format, arguments...));
    }
    template <class... Args> static void LogWarningFormat(std::string_view format, const Args&... arguments) {
        LogWarning(engine::Format(format, arguments...));
    }
    template <class... Args> static void LogErrorFormat(std::string_view format, const Args&... arguments) {
        LogError(engine::Format(format, arguments...));
    }
};

} // namespace sequora::studio

#include "studio_module/custom_debug.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace sequora::studio {
namespace {

std::string WithContext(std::string_view message, const engine::Object& context) {
    return fmt::format("{} ({})", message, context.Name());
}

} // namespace

void CustomDebug::Log(std::string_view message) { engine::log::Write(engine::log::Level::Info, message); }
void CustomDebug::Log(std::string_view message, const engine::Object& context) { Log(WithContext(message, context)); }
void CustomDebug::LogWarning(std::string_view message) { engine::log::Write(engine::log::Level::Warning, message); }
void CustomDebug::LogWarning(std::string_view message, const engine::Object& context) {
    LogWarning(WithContext(message, context));
}
void CustomDebug::LogError(std::string_view message) { engine::log::Write(engine::log::Level::Error, message); }
void CustomDebug::LogError(std::string_view message, const engine::Object& context) {
    LogError(WithContext(message, context));
}

} // namespace sequora::studio

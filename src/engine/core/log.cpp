/*
 * Passes each line to a standard error logger, which applies the threshold, and then to the
 * listeners, which get it regardless. Errors are counted first, so a listener already sees the new
 * total.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace engine::log {
namespace {

std::atomic<int> errorCount = 0;

spdlog::level::level_enum Convert(Level level) {
    // Indexed by Level, so the order must match its declaration.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return levels[static_cast<int>(level)];
}

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("[%l] %v");
        made.set_level(spdlog::level::warn);
        return made;
    }();
    return logger;
}

} // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Error) ++errorCount;
    Logger().log(Convert(level), line);
    OnLine.Raise(level, line);
}

// Affects printing only: an error below the threshold still counts.
void SetThreshold(Level level) { Logger().set_level(Convert(level)); }

int ErrorCount() { return errorCount; }

} // namespace engine::log

#pragma once

#include "engine/core/calendar.h"
#include "engine/core/fields.h"

#include <optional>
#include <vector>

namespace sequora {

/// One run of the game.
struct PlaySessionData {
    /// Local time.
    engine::DateTime Enter;
    /// The game clock at the run's last save, in seconds.
    float Playtime = 0;
    ENGINE_FIELDS(Enter, Playtime)
};

struct PlaySessionsData {
    /// Oldest first.
    std::vector<PlaySessionData> Sessions;
    ENGINE_FIELDS(Sessions)

    /// Adds this run's entry, unless it has one.
    void OnEnterGameScene();
    void UpdateSession(float playtime);

private:
    /// Not stored, so a record that was just read has no entry for this run.
    std::optional<std::size_t> _enterNumber;
};

} // namespace sequora

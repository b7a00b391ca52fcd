/*
 * Keeps one entry for each run, found again by its index in the list.
 */
#include "foundation/save/play_sessions_data.h"

namespace sequora {
namespace {

constexpr float PlaytimeOnEntry = 1;

} // namespace

void PlaySessionsData::OnEnterGameScene() {
    // An index beyond the list no longer names an entry, so a new one is added.
    if (_enterNumber && *_enterNumber < Sessions.size()) return;
    _enterNumber = Sessions.size();
    Sessions.push_back({engine::Calendar::Now(), PlaytimeOnEntry});
}

void PlaySessionsData::UpdateSession(float playtime) {
    // Makes sure that the index is set and in range before it is used.
    OnEnterGameScene();
    Sessions[*_enterNumber].Playtime = playtime;
}

} // namespace sequora

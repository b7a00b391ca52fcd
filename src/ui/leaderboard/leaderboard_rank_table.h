#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Text;
}

namespace sequora {

struct SaveData;

/// A board in the yard with the player's place on the leaderboard, asked for anew every minute of play. It stands
/// hidden while the player is not ranked or the tutorial is not done.
class LeaderboardRankTable final : public engine::Behaviour {
public:
    /// Seconds of game time.
    static constexpr float FirstUpdateDelay = 3;
    static constexpr float UpdateInterval = 60;

    /// The object stands on the middle of the board's face, looking out.
    static LeaderboardRankTable& Build(engine::Object& object);

    void TryToUpdateRank();
    void UpdateRank(int rank);
    bool IsShown() const;

private:
    void OnEnable() override;
    void Start() override;
    void OnLoadSave(SaveData& data);
    void ScheduleUpdates(float delay);

    engine::Handle<engine::Object> _container;
    engine::Handle<engine::Text> _header;
    engine::Handle<engine::Text> _rank;
    engine::Handle<engine::Text> _info;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"
#include "ui/leaderboard/leaderboard_score.h"

#include <vector>

namespace engine {
class Button;
class Group;
class Text;
class Image;
} // namespace engine

namespace sequora {

/// The table of the leaderboard's top places, with the player's own line lit and named by the player's name.
/// Hidden until the button hands it a full table.
class LeaderboardWindow final : public engine::Behaviour {
public:
    /// Seconds of real time: the game may be paused beneath it.
    static constexpr float FadeTime = 0.2f;

    static LeaderboardWindow& Build(engine::Object& object);

    /// Shows as many of the rows as the table has places.
    void Initialize(const std::vector<LeaderboardScore>& top, const LeaderboardScore& player);
    void OnCloseClick();
    void Hide();
    bool IsShown() const;

private:
    struct Row {
        engine::Handle<engine::Object> Panel;
        engine::Handle<engine::Text> Rank;
        engine::Handle<engine::Text> Nickname;
        engine::Handle<engine::Text> Score;
        engine::Handle<engine::Image> PlayerGlow;
    };

    void OnEnable() override;

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _header;
    engine::Handle<engine::Text> _headerDesc;
    std::vector<Row> _rows;
    engine::Handle<engine::Text> _playerInfo;
    engine::Handle<engine::Button> _closeButton;
};

} // namespace sequora

#pragma once

#include "engine/canvas/box.h"
#include "engine/scene/behaviour.h"
#include "ui/leaderboard/leaderboard_score.h"

#include <vector>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace sequora {

/// The pause menu's way to the leaderboard: it loads the top rows and the player's line and hands them to the
/// window. It is shown only while the player is signed in to the game services.
class LeaderboardButton final : public engine::Behaviour {
public:
    /// The rows that a table holds; a leaderboard with fewer players opens no table.
    static constexpr int Rows = 20;

    /// The top rows, and the player's own line.
    static inline engine::Event<const std::vector<LeaderboardScore>&, const LeaderboardScore&> OnShowLeaderboard;

    /// In the pause menu's `parent`, at `box`.
    static LeaderboardButton& Build(engine::Object& parent, const engine::Box& box);

    /// Reports the score, then shows the button if the player is signed in. The pause menu calls it as it opens.
    void UpdateLeaderboardScore();
    void Show();
    void Hide();
    void OnLeaderboardClick();

private:
    void OnEnable() override;

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _buttonText;
    engine::Handle<engine::Text> _buttonTipText;
    std::string _buttonTextCode;
    std::string _buttonTipTextCode;
};

} // namespace sequora

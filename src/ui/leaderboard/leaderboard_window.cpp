/*
 * Fills the leaderboard table when the button raises its scores, then fades it in; the close
 * button fades it out. The rows are made once by Build and reused at each opening, so Initialize
 * sets every part that can differ from the last time.
 */
#include "ui/leaderboard/leaderboard_window.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/scene/tween.h"
#include "ui/leaderboard/leaderboard_button.h"

using namespace engine;

namespace sequora {

void LeaderboardWindow::OnEnable() {
    Listen(LeaderboardButton::OnShowLeaderboard, &LeaderboardWindow::Initialize);
    Listen(_closeButton->OnClick, &LeaderboardWindow::OnCloseClick);
}

void LeaderboardWindow::Initialize(const std::vector<LeaderboardScore>& top, const LeaderboardScore& player) {
    _header->SetText(Localize("LeaderBoard_UI_Header"));
    _headerDesc->SetText(Localize("LeaderBoard_UI_Header_Tip"));
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        const Row& row = _rows[index];
        const bool isShown = index < top.size();
        // Places beyond the given scores are switched off, so no row keeps an old entry.
        row.Panel->SetActive(isShown);
        if (!isShown) continue;
        // Matched by place, not by name: rank 3 lights index 2. A rank of 45 lights no row, and
        // the player then appears only in the line below.
        const bool isPlayer = static_cast<int>(index) == player.Rank - 1;
        row.Rank->SetText(Format("{0}", index + 1));
        row.Nickname->SetText(isPlayer ? player.Nickname : top[index].Nickname);
        row.Score->SetText(Format("{0}", top[index].Score));
        row.PlayerGlow->Owner().SetActive(isPlayer);
    }
    _playerInfo->SetText(Format("{0}: {1}\n{2}: {3}", Localize("LeaderBoard_UI_YourRank"), player.Rank,
                                Localize("LeaderBoard_UI_YourScore"), player.Score));
    // Reopening during the closing fade would otherwise leave two fades pulling at the same alpha.
    tween::Kill(*_panelGroup);
    tween::Fade(*_panelGroup, 1, FadeTime).OnRealTime();
    _panelGroup->SetTakesInput(true);
}

void LeaderboardWindow::OnCloseClick() { Hide(); }

void LeaderboardWindow::Hide() {
    tween::Kill(*_panelGroup);
    tween::Fade(*_panelGroup, 0, FadeTime).OnRealTime();
    _panelGroup->SetTakesInput(false);
}

// Input is switched before the fade has run, so this turns false as soon as closing starts.
bool LeaderboardWindow::IsShown() const { return _panelGroup->IsInteractable(); }

} // namespace sequora

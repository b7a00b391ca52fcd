/*
 * Keeps the leaderboard button in step with the player's sign-in state and turns a press into a
 * request for scores. The pause menu's call to UpdateLeaderboardScore decides between Show and
 * Hide. A press loads one page of scores, turns it into plain rows and raises them through the
 * static event, so the button needs no link to whoever draws the table.
 */
#include "ui/leaderboard/leaderboard_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "foundation/global_functions.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "platform/game_services.h"
#include "services/play_store_services_handler.h"

using namespace engine;

namespace sequora {

void LeaderboardButton::OnEnable() { Listen(_button->OnClick, &LeaderboardButton::OnLeaderboardClick); }

// Without a handler the button keeps the state it had.
void LeaderboardButton::UpdateLeaderboardScore() {
    const auto handler = PlayStoreServicesHandler::Instance();
    if (!handler) return;
    handler->UpdateLeaderboardRank();
    if (handler->IsSignedIn())
        Show();
    else
        Hide();
}

void LeaderboardButton::Show() {
    _panelGroup->SetAlpha(1);
    _panelGroup->SetTakesInput(true);
    _buttonText->SetText(Localize(_buttonTextCode));
    _buttonTipText->SetText(Localize(_buttonTipTextCode));
}

// Only alpha and input change. The object stays active, so Show needs no more than to set them
// back.
void LeaderboardButton::Hide() {
    _panelGroup->SetAlpha(0);
    _panelGroup->SetTakesInput(false);
}

// Sign-in is tested again here, because it may have ended since the button was shown.
void LeaderboardButton::OnLeaderboardClick() {
    const auto handler = PlayStoreServicesHandler::Instance();
    if (!handler || !handler->IsSignedIn()) return;
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    // The answer may come after the button is gone, so the callback holds a handle and tests it
    // before touching the button. The event is static and can be raised either way.
    platform::GameServices::Current().LoadScores(
        handler->LeaderboardId(), Rows,
        [self = Handle<LeaderboardButton>(*this)](std::optional<platform::LeaderboardScores> answer) {
            if (!answer) {
                log::Warning("Load failed");
                return;
            }
            // The table has a row for each place, so it opens only on a full page that holds the player.
            if (static_cast<int>(answer->Scores.size()) != Rows || !answer->PlayerScore) return;
            log::Info("Call event to show leaderboard");
            std::vector<LeaderboardScore> rows;
            for (const platform::LeaderboardEntry& entry : answer->Scores)
                rows.push_back({.Rank = entry.Rank,
                                .Nickname = GlobalFunctions::GetPseudoName(entry.UserId),
                                .Score = static_cast<int>(entry.Value)});
            const platform::LeaderboardEntry& own = *answer->PlayerScore;
            const LeaderboardScore player{.Rank = own.Rank,
                                          .Nickname = platform::GameServices::Current().PlayerName(),
                                          .Score = static_cast<int>(own.Value)};
            OnShowLeaderboard.Raise(rows, player);
            // The button stays hidden after the table opens, until Show is called again, as
            // UpdateLeaderboardScore does for a signed-in player.
            if (self) self->Hide();
        });
}

} // namespace sequora

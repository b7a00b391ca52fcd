/*
 * Keeps the player's rank on the board up to date through one repeating timer. A loaded save or a
 * finished tutorial starts the timer, each run asks the handler for the rank and books the next
 * run, and the answer shows or hides the board.
 */
#include "ui/leaderboard/leaderboard_rank_table.h"

#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "services/play_store_services_handler.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {

void LeaderboardRankTable::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &LeaderboardRankTable::OnLoadSave);
    Listen(Tutorial::OnFinishTutorial, [this] {
        if (PlayStoreServicesHandler::Instance()) ScheduleUpdates(0);
    });
}

void LeaderboardRankTable::Start() {
    _header->SetText(Localize("LeaderBoard_Table_Header") + ":");
    _info->SetText(Localize("LeaderBoard_Table_Temp_Info"));
}

// The board is hidden first, so a rank from before the load is not left standing.
void LeaderboardRankTable::OnLoadSave(SaveData& data) {
    _container->SetActive(false);
    if (!PlayStoreServicesHandler::Instance() || !data.Tutorial.IsCompleted) return;
    ScheduleUpdates(FirstUpdateDelay);
}

// Cancelling by name drops the run already booked, so a second start replaces the timer and does
// not add another.
void LeaderboardRankTable::ScheduleUpdates(float delay) {
    CancelInvoke("TryToUpdateRank");
    Invoke("TryToUpdateRank", delay, [this] { TryToUpdateRank(); });
}

void LeaderboardRankTable::TryToUpdateRank() {
    // Early requests are answered from the handler's cache.
    if (const auto handler = PlayStoreServicesHandler::Instance())
        handler->GetPlayerRank(handler->LeaderboardId(), [self = Handle<LeaderboardRankTable>(*this)](int rank) {
            if (self) self->UpdateRank(rank);
        });
    // Booked whether or not a handler was there, so a missing one does not end the cycle.
    Invoke("TryToUpdateRank", UpdateInterval, [this] { TryToUpdateRank(); });
}

// A rank of -1 means there is none to show; a rank of 7 reads "#7".
void LeaderboardRankTable::UpdateRank(int rank) {
    _container->SetActive(rank != -1);
    if (rank == -1) return;
    _rank->SetText(Format("#{0}", rank));
    if (const auto handler = PlayStoreServicesHandler::Instance()) handler->UpdateLeaderboardRank();
}

bool LeaderboardRankTable::IsShown() const { return _container->IsActiveSelf(); }

} // namespace sequora

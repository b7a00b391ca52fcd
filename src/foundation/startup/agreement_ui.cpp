/*
 * Runs the start panel: Start skips the question and schedules the loading, while a caller that
 * asks for agreement leaves it waiting for the accept button. Both ways end in LoadGame.
 */
#include "foundation/startup/agreement_ui.h"

#include "engine/canvas/button.h"
#include "engine/storage/preferences.h"
#include "foundation/global_constants.h"
#include "foundation/global_game_prefs.h"
#include "foundation/routines/delayed_call.h"
#include "ui/loading/init_ui.h"

namespace sequora {

void AgreementUI::OnEnable() { Listen(_acceptButton->OnClick, &AgreementUI::OnAcceptClick); }

void AgreementUI::Start() { OnInitialize(false); }

void AgreementUI::OnInitialize(bool needsAgreement) {
    _ftuePanel->SetActive(needsAgreement);
    if (needsAgreement) return;
    StartRoutine(VLQLibrary::DelayedCall([this] { LoadGame(); }, GlobalConstants::AnimationDuration02));
}

void AgreementUI::OnAcceptClick() {
    engine::Preferences::Current().SetInt(GlobalGamePrefs::AcceptAds, 1);
    OnInitialize(false);
}

void AgreementUI::LoadGame() {
    // SceneLoader starts loading the game scene on this event; InitUI is told separately on the
    // next line.
    OnReadyToLoadGame.Raise();
    _initUI->LoadGame();
}

} // namespace sequora

/*
 * Runs the part of a hint's life that the family shares. A member, once its event comes, can pass
 * its opening through OpenWhenSeen, which waits for a clear screen; Initialize then fills and
 * shows the panel, and Got-it stores the flag, hides the panel and switches the object off.
 */
#include "ui/hints/tutorial_window.h"

#include "economy/seasons/season_panels.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/fades.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "ui/loading/init_ui_settings.h"

#include <algorithm>

using namespace engine;

namespace sequora {

void TutorialWindow::OnEnable() { Listen(_gotItButton->OnClick, &TutorialWindow::OnGotItButtonClick); }

void TutorialWindow::Start() { _startTime = Time::Now(); }

void TutorialWindow::OpenWhenSeen(std::function<void()> open) {
    // The longer wait wins: with 2 seconds of loading left and 5 of the tally, the hint opens
    // after 5. Loading is counted from Start, which sets _startTime.
    const float loading = InitUISettings::Load().GameFillTime + GlobalConstants::AnimationDuration05;
    // Nor over a hunt's tally still up, such as one whose last target won tools that bring their hints.
    const float left = std::max(_startTime + loading - Time::Now(), SeasonCounterPanel::SecondsLeftShown());
    if (left <= 0) return open();
    StartRoutine(VLQLibrary::DelayedCall(std::move(open), left));
}

// Input tells, not alpha, so a hint counts as shown from the first moment of its fade.
bool TutorialWindow::IsShown() const { return _panelGroup->BlocksInput(); }

bool TutorialWindow::IsPassed() const { return SaveSystem::Data().*_spec.Flag; }

void TutorialWindow::Initialize() {
    // The exchange sets the flag and returns its old value, so a second call changes nothing, even
    // after Got-it.
    if (std::exchange(_isInitialized, true)) return;
    _gotItButton->SetInteractable(false);
    _gotItText->SetText(Localize(_spec.GotItKey));
    _tutorialText->SetText(Localize(_spec.TextKey));
    _panelGroup->SetTakesInput(true);
    if (_spec.Opening == Openings::Immediate) {
        _panelGroup->SetAlpha(1);
        _gotItButton->SetInteractable(true);
        return;
    }
    StartRoutine(VLQLibrary::DOFadePanelGroup(_panelGroup, 1, GlobalConstants::AnimationDuration02));
    StartRoutine(VLQLibrary::DelayedCall([this] { _gotItButton->SetInteractable(true); }, GotItDelay));
}

// The flag is set first and the object switched off last, when nothing more is left to do on it.
void TutorialWindow::OnGotItButtonClick() {
    SetTutorialFlagPasssed();
    _panelGroup->SetTakesInput(false);
    _panelGroup->SetAlpha(0);
    _gotItButton->SetInteractable(false);
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    DeactivateWindow();
}

void TutorialWindow::SetTutorialFlagPasssed() { SaveSystem::Data().*_spec.Flag = true; }

void TutorialWindow::DeactivateWindow() { Owner().SetActive(false); }

} // namespace sequora

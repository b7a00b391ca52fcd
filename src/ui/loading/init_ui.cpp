/*
 * Runs the loading screen through its stages, moving the bar, the walking art and the tips
 * together. Each stage starts with BeginStage, which draws new tips, shows the screen and sets the
 * bar's starting fill. LoadGame and ExitGameScene fill the first share, and EnterGameScene goes on
 * from there and then hides the screen.
 */
#include "ui/loading/init_ui.h"

#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/fades.h"
#include "foundation/routines/movement.h"
#include "foundation/save/save_system.h"

using namespace engine;

namespace sequora {

void InitUI::OnEnable() { Listen(SaveSystem::OnLoadSave, &InitUI::OnFinishLoading); }

// The tween is keyed to the filler and not to this component, so it is stopped here by hand.
void InitUI::OnDisable() { tween::Kill(*_loadingFiller); }

void InitUI::LoadGame() {
    BeginStage(0);
    SlideArtTo(ArtMark());
    ShowSecondTipHalfway();
    StartRoutine(VLQLibrary::DOFillAmount(_loadingFiller, _initFillAmount, _initFillTime));
}

void InitUI::EnterGameScene() {
    BeginStage(_initFillAmount);
    // Puts the art where LoadGame's slide ends. SlideArtTo starts from the current position, so
    // this must come first.
    _artToMove->SetLocalPosition({ArtMark(), _finishPosition.y, 0});
    SlideArtTo(_finishPosition.x);
    tween::Fill(*_loadingFiller, _gameFillAmount, _gameFillTime).OnComplete(*this, [this] { Hide(); });
}

void InitUI::ExitGameScene() {
    BeginStage(0);
    ShowSecondTipHalfway();
    // The wait is as long as the fill below, so the event comes as the bar reaches its mark.
    StartRoutine(VLQLibrary::DelayedCall([] { OnReadyToTransiteScene.Raise(); }, _initFillTime));
    tween::Fill(*_loadingFiller, _initFillAmount, _initFillTime);
}

void InitUI::SetTips() {
    const auto draw = [] { return Random().Range(1, TipCount + 1); };
    const int first = draw();
    // Redrawn until it differs from the first; with a single tip to draw from, the loop would
    // never end.
    int second = draw();
    while (second == first) second = draw();
    _tip1 = Localize(Format("Init_Loading_Tip_{0}", first));
    _tip2 = Localize(Format("Init_Loading_Tip_{0}", second));
}

void InitUI::Show() {
    // A fade still running from Hide would otherwise go on dimming the screen.
    tween::Kill(*_panelGroup);
    _panelGroup->SetShown(true);
}

void InitUI::Hide() {
    tween::Kill(*_panelGroup);
    // Input is given up only after the fade, so touches do not reach what lies beneath a
    // half-faded screen.
    tween::Fade(*_panelGroup, 0, GlobalConstants::AnimationDuration02).OnComplete(*this, [this] {
        _panelGroup->SetTakesInput(false);
    });
}

void InitUI::CheckToHideUI() {
    if (_isFillerCompleted) Hide();
}

void InitUI::OnFinishLoading() { CheckToHideUI(); }

void InitUI::BeginStage(float fill) {
    SetTips();
    Show();
    _loadingText->SetText(_tip1);
    _loadingFiller->SetFill(fill);
}

void InitUI::ShowSecondTipHalfway() {
    StartRoutine(VLQLibrary::DelayedCall([this] { _loadingText->SetText(_tip2); }, _initFillTime / 2));
}

void InitUI::SlideArtTo(float x) {
    const Vec3 from = _artToMove->LocalPosition();
    StartRoutine(VLQLibrary::DOLocalMove(_artToMove, {x, from.y, from.z}, _initFillTime));
}

// With a fill of 0.8 and a run from -380 to 380, the mark is -380 + 0.8 x 760 = 228.
float InitUI::ArtMark() const { return Lerp(_startPosition.x, _finishPosition.x, _initFillAmount); }

} // namespace sequora

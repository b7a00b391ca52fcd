/*
 * Runs the tutorial's on-screen pieces: the task panel, the dark frame around a touch target, the
 * walk-in triggers and the closing lesson window. The task panel follows shop and mini-game events
 * between three places, and it keeps being shown apart from being covered, since its visibility
 * depends on both. Triggers pass their list of steps on when the player enters, and the lesson
 * window uses one flag to ignore repeated openings and clicks.
 */
#include "ui/tutorial/tutorial_widgets.h"

#include "economy/shop/shop_station.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"
#include "foundation/routines/fades.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "player/player_manager.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {

Box TutorialTaskPanel::HudBox() {
    // The offset is to the box's middle: 20 + 620 / 2 = 330 to the right and 20 + 64 / 2 = 52 down
    // from the corner.
    return box::Around(anchor::TopLeft, {Margin + Width / 2, -Margin - Height / 2}, {Width, Height});
}

void TutorialTaskPanel::OnEnable() {
    Listen(ShopStation::OnEnterShop, [this](ShopTypes) { PlaceAt(Place::Shop); });
    Listen(ShopStation::OnExitShop, [this](ShopTypes) { PlaceAt(Place::Hud); });
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Sleep) SetCovered(true);
        if (game == MiniGames::Inspection) PlaceAt(Place::Decision);
    });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Sleep) SetCovered(false);
        if (game == MiniGames::Inspection) PlaceAt(Place::Hud);
    });
}

void TutorialTaskPanel::PlaceAt(Place place) {
    const Vec2 size{Width, Height};
    Box box = HudBox();
    if (place == Place::Shop) box = box::Around(anchor::Bottom, {0, Margin + Height / 2}, size);
    if (place == Place::Decision)
        box = box::Around(anchor::BottomLeft, {Margin + Width / 2, BottomAtDecision + Height / 2}, size);
    Rect::Of(_group->Owner()).SetBox(box);
}

void TutorialTaskPanel::SetCovered(bool isCovered) {
    // The new value is stored either way, but a repeated one returns here and does not restart the
    // fade.
    if (std::exchange(_isCovered, isCovered) == isCovered) return;
    tween::Kill(*_group);
    // Uncovering fades the panel in only if a lesson is up; with _isShown false the target is 0 in
    // both directions.
    tween::Fade(*_group, _isShown && !isCovered ? 1.0f : 0.0f, AnimationTime).OnRealTime();
}

void TutorialTaskPanel::ShowDelay(std::string lesson) {
    // The old words go at once, while the new ones wait in _lesson for Show to write them. The
    // wait is 2 * 0.2 = 0.4 seconds, as long as Hide takes with its 0.2 pause and 0.2 fade.
    _label->SetText({});
    _lesson = std::move(lesson);
    StartRoutine(ShowAfter(2 * AnimationTime));
}

Routine TutorialTaskPanel::ShowAfter(float seconds) {
    co_await RealSeconds(seconds);
    Show();
}

void TutorialTaskPanel::Show() {
    _label->SetText(_lesson);
    tween::Kill(*_tick);
    // Back to nothing, so that Hide can pop the tick in again; a tween still running would go on
    // scaling it, hence the kill first.
    _tick->SetLocalScale(Vec3(0));
    _isShown = true;
    // The text and the flag are already set, so SetCovered(false) can fade the panel in later.
    if (_isCovered) return;
    tween::Kill(*_group);
    tween::Fade(*_group, 1, AnimationTime).OnRealTime();
}

void TutorialTaskPanel::Hide() {
    tween::Kill(*_tick);
    tween::Scale(*_tick, Vec3(1), AnimationTime).OnRealTime().SetEase(Ease::OutBack);
    // The pause lets the tick finish popping before the panel fades. _isShown stays true until the
    // pause is over, so a panel uncovered meanwhile still appears.
    StartRoutine(FadeOutAfter(AnimationTime));
}

Routine TutorialTaskPanel::FadeOutAfter(float seconds) {
    co_await RealSeconds(seconds);
    _isShown = false;
    _isShown = false;
    tween::Kill(*_group);
    tween::Fade(*_group, 0, AnimationTime).OnRealTime();
}

void TutorialTouchWindow::SetSize(float size) {
    Rect::Of(*_center).SetSizeDelta(Vec2(size));
    const auto place = [](Image& image, int axis, float at) {
        Rect& rect = image.GetRect();
        // Only the given axis changes; the other coordinate is read back and kept.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = at;
        rect.SetAnchoredPosition(position);
        rect.Owner().SetLocalPosition({rect.Owner().LocalPosition().x, rect.Owner().LocalPosition().y, 0});
    };
    // Half the hole's size pushes each image outwards. A size of 200 puts the left and right
    // images at -1600 and 1600, and the top and bottom ones at 1100 and -1100.
    place(*_darkImages[0], 0, -size / 2 - 1500);
    place(*_darkImages[1], 0, size / 2 + 1500);
    place(*_darkImages[2], 1, size / 2 + 1000);
    place(*_darkImages[3], 1, -size / 2 - 1000);
    // The top and bottom images are just as wide as the hole, so they do not overlap the side
    // ones, where two layers of shade would look darker.
    for (const int index : {2, 3}) {
        Rect& rect = _darkImages[index]->GetRect();
        rect.SetSizeDelta({size, rect.SizeDelta().y});
    }
}

void TutorialTouchWindow::ShowWindow(float alpha) {
    _center->SetActive(true);
    for (const Handle<Image>& image : _darkImages) {
        image->Owner().SetActive(true);
        // A fade still running would fight the new one, and the alpha restarts from 0 even if the
        // window was already up.
        tween::Kill(*image);
        image->SetAlpha(0);
        tween::Fade(*image, alpha, AnimationTime);
    }
}

void TutorialTouchWindow::HideWindow() {
    _center->SetActive(false);
    for (const Handle<Image>& image : _darkImages) image->Owner().SetActive(false);
}

TutorialTrigger& TutorialTrigger::Build(Object& object, Vec3 size, std::vector<TutorialStates> states) {
    object.SetLayer(Layers::Trigger);
    // Raised by half its height so that the volume stands on the object's origin: a height of 3
    // puts the centre at 1.5.
    object.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0)).SetTrigger(true);
    TutorialTrigger& trigger = object.Add<TutorialTrigger>();
    trigger._states = std::move(states);
    return trigger;
}

void TutorialTrigger::OnTriggerEnter(Collider& other) {
    if (PlayerManager::IsPlayer(other)) OnTutorialCollision.Raise(*this, _states);
}

void LessonWindow::OnEnable() {
    Listen(_okButton->OnClick, &LessonWindow::OnOkButton);
    Listen(Tutorial::OnUpdateTutorialState, [this](const TutorialStateSetting& step) { OnShowStep(step.State); });
}

void LessonWindow::Initialize() {
    // Marks the window open and returns if it already was. ShowUI then only fades it in, without
    // the PauseGame hook that Show runs first.
    if (std::exchange(_isActive, true)) return;
    ShowUI();
}

void LessonWindow::OnShowStep(TutorialStates step) {
    if (step != TutorialStates::FinishTutorial) return;
    _buttonText->SetText(Localize("Tutorial_Claim"));
    _headerText->SetText(Localize("Tutorial_Finish_Header"));
    _infoText->SetText(Localize("Tutorial_Finish_Info"));
    // A window that is already open just gets the new words; it is neither faded in nor announced
    // a second time.
    if (_isActive) return;
    _isActive = true;
    Show();
    OnShowLessonWindow.Raise();
}

void LessonWindow::OnOkButton() {
    // The window can still be seen while it fades out, so a second click finds the flag cleared
    // and OnHideLessonWindow is raised once per opening.
    if (!std::exchange(_isActive, false)) return;
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Click);
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
    // Hide only starts the fade, so listeners to the event below run while the window is still
    // fading.
    Hide();
    OnHideLessonWindow.Raise();
}

} // namespace sequora

/*
 * Drives the message panel through a chain of show, hide and ready, each step scheduling the next
 * by a named delayed call. ShowMessage does not look at _readyToShow, so its callers must.
 */
#include "ui/thoughts/main_message.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "engine/scene/tween.h"
#include "foundation/routines/delayed_call.h"

using namespace engine;

namespace sequora {

const std::string& MainMessage::Message() const { return _messageText->GetText(); }

void MainMessage::Start() {
    // The rest position is read once and reused for each message, so the layout has to be settled
    // first.
    Rect::LayOutNow();
    _panelStartPosition = Rect::Of(_messageGroup->Owner()).AnchoredPosition();
    _messageGroup->SetAlpha(0);
}

void MainMessage::ShowMessage(float showTime) {
    _readyToShow = false;
    Rect& panel = Rect::Of(_messageGroup->Owner());
    tween::Kill(panel);
    tween::Kill(*_messageGroup);
    // The last hide left the panel drifted upwards.
    panel.SetAnchoredPosition(_panelStartPosition);
    tween::Fade(*_messageGroup, 1, _panelScaleTime).OnRealTime();
    CancelInvoke("HideMessage");
    Invoke("HideMessage", _panelScaleTime + showTime, [this] { HideMessage(); });
}

void MainMessage::HideMessage() {
    Rect& panel = Rect::Of(_messageGroup->Owner());
    tween::Kill(panel);
    tween::Kill(*_messageGroup);
    tween::Fade(*_messageGroup, 0, _hideTime).OnRealTime();
    // A share of the screen's height, in canvas units.
    const float rise = _percentUpScreen * Screen::Height() / Canvas::ScaleFactor();
    tween::AnchoredMove(panel, _panelStartPosition + Vec2(0, rise), _hideTime).OnRealTime();
    // Half as long again as the fade: a hide time of 0.5 frees the panel after 0.75 seconds, with
    // the fade well over.
    Invoke("ReadyToShowNextMessage", _hideTime * 1.5f, [this] { ReadyToShowNextMessage(); });
}

void MainMessage::ReadyToShowNextMessage() {
    tween::Kill(Rect::Of(_messageGroup->Owner()));
    tween::Kill(*_messageGroup);
    _messageGroup->SetAlpha(0);
    _readyToShow = true;
}

} // namespace sequora

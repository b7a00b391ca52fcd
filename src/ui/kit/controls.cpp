/*
 * Makes the controls that take touches and joins them to their visible parts. AddButton and
 * AddToggle put the control on an unseen touch area with the moving parts beneath it, so animation
 * does not change what can be hit. Follow keeps the parts up to date: it draws once at creation,
 * then again on each OnLookChanged. The functions that take a button's look, caption, icon or face
 * forward to the ButtonView on its object.
 */
#include "ui/kit/controls.h"

#include "ui/kit/button_view.h"
#include "ui/kit/containers.h"
#include "ui/kit/indicators.h"
#include "ui/kit/screens.h"

namespace sequora::kit {

using namespace engine;

namespace {

constexpr float PressedScale = 0.94f;
constexpr float PressSeconds = 0.07f;
constexpr float KnobSeconds = 0.12f;
constexpr float KnobSize = 38;
constexpr float SliderTrackHeight = 14;
/// Any wider, and neighbours would catch each other's touches.
constexpr float WidestHitMargin = theme::Gap / 2;

/// Calls `redraw` now and whenever the control changes. It ends with the control, and so may capture it.
void Follow(Control& control, std::function<void()> redraw) {
    // Runs before the move on the next line, after which redraw may no longer hold a function.
    redraw();
    control.ListenForLife(control.OnLookChanged, std::move(redraw));
}

void SinkWhilePressed(Button& button, Object& face) {
    // The lambda is mutable because isSunk must last from one call to the next. The face may be
    // the button's own object or a child of it.
    Follow(button, [&button, face = Handle<Object>(face), isSunk = false]() mutable {
        // The exchange stores the new state and returns the old one. If they are equal, the notice
        // was about something else, such as greying, and the scale is left alone.
        if (std::exchange(isSunk, button.IsPressed()) == button.IsPressed()) return;
        // A quick tap can release before the sinking ends; the older tween is dropped so that two
        // do not drive the same scale.
        tween::Kill(*face);
        tween::Scale(*face, isSunk ? PressedScale : 1, PressSeconds).OnRealTime();
    });
}

/// An unseen rectangle that catches touches, and keeps its size while the face moves.
Object& AddTouchArea(Object& parent, std::string name, const Box& box) {
    Image& area = AddBox(parent, std::move(name), box).Add<Image>("", Color::Clear());
    // A width that is not above zero, as for a stretched box, says nothing about the real size, so
    // the height alone counts.
    const float shortSide = box.Size.x > 0 ? std::min(box.Size.x, box.Size.y) : box.Size.y;
    // Half of what the shorter side lacks to reach ThumbSize goes on each edge, up to the widest
    // margin. A box that is already large enough gets 0.
    area.SetHitMargin(Clamp((theme::ThumbSize - shortSide) / 2, 0.0f, WidestHitMargin));
    return area.Owner();
}

// Meant for buttons from AddButton. MakeButton adds no ButtonView, so its buttons have none to
// find here.
ButtonView& ViewOf(Button& button) { return *Handle<ButtonView>(button.Owner().Get<ButtonView>()); }

Image& AddKnob(Object& parent) {
    return AddImage(parent, "Knob", "kit/disc", theme::Ink, box::Around(anchor::Left, {}, Vec2(KnobSize)));
}

// Both anchors share one point, so the knob keeps its size and stays at its fraction of the
// parent's width when the parent is resized.
void MoveKnob(Rect& knob, float fraction) { knob.SetAnchors({fraction, 0.5f}, {fraction, 0.5f}); }

} // namespace

Button& AddButton(Object& parent, std::string name, const ButtonSpec& spec) {
    Button& button = AddTouchArea(parent, std::move(name), spec.Box).Add<Button>();
    SinkWhilePressed(button, ButtonView::Build(button, spec).Face().Owner());
    if (spec.Key) BindKey(button.Owner(), *spec.Key);
    return button;
}

Button& MakeButton(Object& object) {
    // An existing plate is reused and made to catch touches; an object without an image gets a
    // clear one for that purpose.
    Image* plate = object.Get<Image>();
    (plate ? *plate : object.Add<Image>("", Color::Clear())).SetBlocksInput(true);
    Button& button = object.Add<Button>();
    // Here the object is its own face, so the touch area shrinks along with it.
    SinkWhilePressed(button, object);
    return button;
}

void SetLook(Button& button, Look look) { ViewOf(button).SetLook(look); }

Text& CaptionOf(Button& button) { return ViewOf(button).Caption(); }

Image& IconOf(Button& button) { return ViewOf(button).Icon(); }

Image& FaceOf(Button& button) { return ViewOf(button).Face(); }

Color InkOf(Look look) { return ButtonView::InkOf(look); }

Toggle& AddToggle(Object& parent, std::string name, const Box& box) {
    Toggle& toggle = AddTouchArea(parent, std::move(name), box).Add<Toggle>();
    const Handle<Image> track = AddImage(toggle.Owner(), "Track", "kit/pill", {});
    // The insets of 38 / 2 + 5 = 24 let fractions 0 and 1 stop the knob 5 units short of the ends.
    // At the default width of 92 its centre travels 44.
    const Handle<Image> knob = AddKnob(AddBox(toggle.Owner(), "Travel", box::Fill({KnobSize / 2 + 5, 0})));
    const Handle<Image> sign = AddIcon(knob->Owner(), "", {.Box = box::Sized(KnobSize / 2)});
    Follow(toggle, [&toggle, track, knob, sign] {
        const bool isOn = toggle.IsOn();
        track->SetColor(isOn ? theme::Accent : theme::Raised);
        knob->SetColor(isOn ? theme::OnAccent : theme::Muted);
        sign->SetColor(isOn ? theme::Accent : theme::OnAccent);
        sign->SetSprite(isOn ? "kit/check" : "kit/close");
        Rect& rect = knob->GetRect();
        tween::Kill(rect);
        // Starts from where the knob is now, so a switch flipped in mid-slide turns round without
        // a jump. A redraw for another reason slides from the end to the same end.
        tween::Value(rect, rect.AnchorMin().x, isOn ? 1.0f : 0.0f, KnobSeconds, [&rect](float at) {
            MoveKnob(rect, at);
        }).OnRealTime();
    });
    return toggle;
}

Slider& AddSlider(Object& parent, std::string name, const SliderRange& range, const Box& box) {
    // The outer box leaves room for the knob at either end of its travel.
    Object& holder = AddBox(parent, name + "Box", box);
    // The slider itself carries the plain name, and the holder the one with "Box" added. The name
    // is moved out here, after the holder has used it.
    Image& area = AddBox(holder, std::move(name), box::Fill({KnobSize / 2, 0})).Add<Image>("", Color::Clear());
    // Gives back the 19 units inset on either side, so the whole knob can be grabbed at both ends
    // of its travel.
    area.SetHitMargin(KnobSize / 2);
    Slider& slider = area.Owner().Add<Slider>(range);
    const Box trackBox{anchor::Left, anchor::Right, anchor::Center, {}, {0, SliderTrackHeight}};
    const Handle<Image> filler = AddBar(slider.Owner(), {.Name = "Track", .Box = trackBox});
    const Handle<Image> knob = AddKnob(slider.Owner());
    // The filler and the knob read the same fraction and are set without a tween, so they stay
    // together under the finger.
    Follow(slider, [&slider, filler, knob] {
        filler->SetFill(slider.Fraction());
        knob->SetColor(slider.IsPressed() ? theme::Accent : theme::Ink);
        MoveKnob(knob->GetRect(), slider.Fraction());
    });
    return slider;
}

} // namespace sequora::kit

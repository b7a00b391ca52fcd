/*
 * Builds what a button shows beneath the object that takes its touches, and repaints it when the
 * look or the interactable state changes. Build lays out the face, adds the edge, then the
 * requested icon and caption; Icon and Caption create their part on first call and return the same
 * one afterwards. Painting goes through SetLook, which combines the stored look with the greyed
 * flag. Part sizes derive from the height and stacking that Build stores first.
 */
#include "ui/kit/button_view.h"

#include "engine/canvas/layout.h"
#include "ui/kit/containers.h"
#include "ui/kit/indicators.h"
#include "ui/kit/labels.h"

namespace sequora::kit {

using namespace engine;

namespace {

struct Coat {
    const char* Sprite;
    Color Face;
    Color Ink;
    const char* Edge = nullptr;
};

constexpr Color GreyedFace = Color::Hex(0x343A3A);
constexpr Color GreyedInk = Color::Hex(0x828882);
constexpr Color HudEdge = Color::Hex(0xFFFFFF, 0.3f);
/// The dark lower edge of the sprite "kit/button", above which the content is centred.
constexpr float Lip = 4;

Coat CoatOf(Look look) {
    switch (look) {
    case Look::Primary: return {"kit/button", Color::Hex(0xFFC629), theme::OnAccent};
    case Look::Positive: return {"kit/button", Color::Hex(0x628F3E), Color::White()};
    case Look::Negative: return {"kit/button", Color::Hex(0xBE4632), Color::White()};
    case Look::Quiet: return {"", Color::Clear(), theme::Ink};
    case Look::Hud: return {"kit/plate", theme::Panel, theme::Ink, "kit/outline"};
    case Look::Round: return {"kit/disc", theme::Panel.WithAlpha(0.66f), theme::Ink, "kit/ring"};
    case Look::Secondary: break;
    }
    return {"kit/button", theme::Raised, theme::Ink};
}

// Compares the characters of the sprite's name. A plain == on the two const char* would compare
// addresses.
bool IsRaised(Look look) { return std::string_view(CoatOf(look).Sprite) == "kit/button"; }

} // namespace

ButtonView& ButtonView::Build(Button& button, const ButtonSpec& spec) {
    ButtonView& view = button.Owner().Add<ButtonView>();
    view._button = button;
    // Stored before any part is made, since the caption's and icon's sizes are worked out from it.
    // A box height that is not above zero falls back to the theme's.
    view._height = spec.Box.Size.y > 0 ? spec.Box.Size.y : theme::ButtonHeight;
    view._isStacked = spec.IsStacked;

    // With a height of 80, a width of 161 counts as wide and gets side padding of 22, while 160
    // gets 6. A stacked button gets 6 at any width.
    const bool isWide = spec.Box.Size.x == Auto || spec.Box.Size.x > 2 * view._height;
    const float side = isWide && !spec.IsStacked ? 22 : 6;
    // The face fills the button but is an object of its own, so that game code may tween the button's scale.
    button.Owner().Add<Layout>(LayoutOptions{.Kind = Flow::Row});
    view._face = AddImage(button.Owner(), "Face", "", {}, box::Grow());
    // Raised looks get 7 + 4 = 11 below against 7 above, which moves the centre of the content up
    // off the lip.
    view._face->Owner().Add<Layout>(
        LayoutOptions{.Kind = spec.IsStacked ? Flow::Column : Flow::Row,
                      .Gap = spec.IsStacked ? 2.0f : 10.0f,
                      .Padding = Insets(side, 7, side, 7 + (IsRaised(spec.Look) ? Lip : 0))});
    // Made before the icon, because Icon() places itself by the edge's sibling index. Its sprite
    // comes from SetLook.
    view._edge = AddImage(view._face->Owner(), "Edge", "", HudEdge, box::Fill());
    if (!spec.Icon.empty()) view.Icon().SetSprite(spec.Icon);
    if (!spec.Label.empty()) SetKey(view.Caption(), spec.Label);
    // The icon and caption above were inked for the default Secondary look, so this must follow
    // them to give them the right colour.
    view.SetLook(spec.Look);
    view.ListenForLife(button.OnLookChanged, &ButtonView::Refresh);
    return view;
}

Color ButtonView::InkOf(Look look) { return CoatOf(look).Ink; }

void ButtonView::SetLook(Look look) {
    _look = look;
    const Coat coat = CoatOf(look);
    _face->SetSprite(coat.Sprite);
    // Greying swaps the face of raised looks alone. Quiet, Hud and Round keep their face and show
    // the state through the ink.
    _face->SetColor(_isGreyed && IsRaised(look) ? GreyedFace : coat.Face);
    _edge->SetEnabled(coat.Edge != nullptr);
    if (coat.Edge) _edge->SetSprite(coat.Edge);
    if (_icon) _icon->SetColor(Ink());
    if (_caption) _caption->SetColor(Ink());
}

Image& ButtonView::Icon() {
    if (_icon) return *_icon;
    _icon = AddIcon(_face->Owner(), "", {.Color = Ink()});
    // Puts the icon directly after the edge even if the caption came first: with Edge 0 and
    // Caption 1, the new icon moves from 2 to 1 and the caption follows it.
    _icon->Owner().SetSiblingIndex(_edge->Owner().SiblingIndex() + 1);
    SizeIcon();
    return *_icon;
}

Text& ButtonView::Caption() {
    if (_caption) return *_caption;
    // A height of 60 gives 28.2 in a row, but 13.2 raised to 18 when stacked. A height of 100
    // gives 47 cut to 38, or 22 stacked.
    const float size = _isStacked ? Clamp(_height * 0.22f, 18.0f, 28.0f) : Clamp(_height * 0.47f, 22.0f, 38.0f);
    _caption = AddHeading(_face->Owner(), "", {.Name = "Caption", .Size = size, .Color = Ink()});
    // A long translation takes a second line rather than shrink out of sight.
    TextStyle style = _caption->Style();
    style.Wraps = true;
    _caption->SetStyle(style);
    // An icon made earlier was sized to stand alone and has to shrink now that it shares the face.
    if (_icon) SizeIcon();
    return *_caption;
}

/// A press leaves the colours alone, since game code may have tinted the parts.
void ButtonView::Refresh() {
    // The two flags are opposites while the colours are up to date, so being unequal means there
    // is nothing to do.
    if (_isGreyed != _button->IsInteractable()) return;
    _isGreyed = !_isGreyed;
    SetLook(_look);
}

// At a height of 100 the icon is 56 alone and 46 with a caption.
void ButtonView::SizeIcon() { _icon->GetRect().SetSizeDelta(Vec2(_height * (_caption ? 0.46f : 0.56f))); }

Color ButtonView::Ink() const { return _isGreyed ? GreyedInk : InkOf(_look); }

} // namespace sequora::kit

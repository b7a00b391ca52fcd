#include "studio_module/tooltips/tooltip.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "studio_module/custom_debug.h"
#include "studio_module/tooltips/tooltips.h"

using namespace engine;

namespace sequora::studio::tooltips {

void Tooltip::SetAutoSize(AutoSizeSettings value) {
    settings.autosize = value;
    ReCalculateSize();
}
void Tooltip::SetTextSize(float value) {
    settings.textSize = value;
    ReCalculateSize();
}
void Tooltip::SetSize(Vec2 value) {
    settings.size = value;
    ReCalculateSize();
}
void Tooltip::SetOffsetTarget(float value) {
    settings.targetOffset = value;
    RecalculatePosition();
}
void Tooltip::SetOffsetScreen(float value) {
    settings.screenOffset = value;
    RecalculatePosition();
}

void Tooltip::SetUseTip(bool value) {
    if (!tip) {
        CustomDebug::LogWarning("Tooltip doesn't have tip. \"UseTip\" set to false.", Owner());
        useTip = false;
        tipLength = 0;
        return;
    }
    useTip = value;
    tipLength = tip->Size().y * tip->Pivot().y;
}

void Tooltip::Awake() {
    rect = Rect::Of(Owner());
    layoutGroup = Owner().Get<Layout>();
    SetUseTip(useTip);
    Initialize();
}

void Tooltip::Initialize() {
    settings = defaultSettings;
    Object* above = Owner().Parent();
    parent = above ? above->Get<Rect>() : nullptr;
    ReCalculateSize();
}

void Tooltip::SetText(std::string_view text) {
    if (textObject) textObject->SetText(text);
    RecalculatePosition();
}

void Tooltip::SetPivot(Vec2 value) {
    if (!Tooltips::IsPivotValid(value)) {
        CustomDebug::LogError(Format("Wrong pivot ${0}!", Format("({0}, {1})", ToText(value.x), ToText(value.y))),
                              Owner());
        return;
    }
    pivot = value;
    rect->SetPivot(value);
    RecalculatePosition();
}

void Tooltip::SetTarget(Rect& value) {
    target = value;
    RecalculatePosition();
}

void Tooltip::ReCalculateSize() {
    if (settings.autosize == AutoSizeSettings::Custom) return;
    const bool fitsOwnSize = settings.autosize == AutoSizeSettings::RectSize;
    const bool fitsText = settings.autosize != AutoSizeSettings::TextSize;
    if (layoutGroup) {
        LayoutOptions options = layoutGroup->Options();
        options.Stretches = !fitsOwnSize;
        // The margin grows with the lettering, so that a larger text keeps its air.
        options.Padding = Insets(settings.textSize * 0.7f, settings.textSize * 0.45f);
        layoutGroup->SetOptions(options);
    }
    rect->SetSizeDelta(fitsOwnSize ? Vec2(Auto) : settings.size);
    if (textObject) {
        TextStyle style = textObject->Style();
        style.Size = std::trunc(settings.textSize);
        style.MinSize = settings.autosize == AutoSizeSettings::TextSize ? 8 : 0;
        textObject->SetStyle(style);
        Rect& textRect = Rect::Of(textObject->Owner());
        textRect.SetSizeDelta(fitsText ? Vec2(Auto) : settings.size);
    }
    RecalculatePosition();
}

void Tooltip::RecalculatePosition() {
    // Without a container there is nothing to measure the target in.
    if (!Tooltips::IsPivotValid(pivot) || !target || !parent) return;
    const Vec2 mask(pivot.x == 0 || pivot.x == 1 ? 1.0f : 0.0f, pivot.y == 0 || pivot.y == 1 ? 1.0f : 0.0f);
    const float distance = settings.targetOffset + tipLength;
    Vec2 offset = mask * distance;
    if (pivot.x == 1) offset.x = -offset.x;
    if (pivot.y == 1) offset.y = -offset.y;
    if (useTip && tip) {
        Orientation side = Orientation::Above;
        Tooltips::TryPivotToOrientation(pivot, side);
        tip->Owner().SetLocalEuler({0, 0, tipRotationAngle.at(side)});
        tip->SetAnchors(pivot, pivot);
        tip->SetAnchoredPosition({0, 0});
    }
    const Area bounds = target->AreaIn(parent->Owner());
    rect->SetAnchors(parent->Pivot(), parent->Pivot());
    rect->SetAnchoredPosition(bounds.Center() + offset);
}

} // namespace sequora::studio::tooltips

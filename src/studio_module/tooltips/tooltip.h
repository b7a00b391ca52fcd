#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "studio_module/reflected.h"

#include <map>

namespace engine {
class Layout;
class Rect;
class Text;
} // namespace engine

namespace sequora::studio::tooltips {

/// The side of its target that a tooltip is shown on.
enum class Orientation { Above = 0, Below = 1, Left = 2, Right = 3 };
/// How a tooltip sizes itself.
enum class AutoSizeSettings { None = 0, RectSize = 1, TextSize = 2, Custom = 3 };

/// A tooltip's layout. Units are those of its canvas.
struct Settings {
    AutoSizeSettings autosize = AutoSizeSettings::RectSize;
    float textSize = 22;
    engine::Vec2 size{320, 64};
    engine::Vec2 pivot{0.5f, 0}; ///< Stored only.
    float targetOffset = 34;     ///< From the target's centre, beyond the tip: clear of a button.
    float screenOffset = 0;      ///< Stored only.
};

/// A small panel that shows a text beside a target rectangle, on the side its pivot names, with a tip that points
/// at the target. A valid pivot lies on one edge of the panel, not on a corner: x = 0 shows it to the right of the
/// target, x = 1 to the left, y = 0 above and y = 1 below.
class Tooltip final : public engine::Behaviour {
public:
    AutoSizeSettings AutoSize() const { return settings.autosize; }
    void SetAutoSize(AutoSizeSettings value);
    float TextSize() const { return settings.textSize; }
    void SetTextSize(float value);
    engine::Vec2 Size() const { return settings.size; }
    void SetSize(engine::Vec2 value);
    float OffsetTarget() const { return settings.targetOffset; }
    void SetOffsetTarget(float value);
    float OffsetScreen() const { return settings.screenOffset; }
    void SetOffsetScreen(float value);
    bool UseTip() const { return useTip; }
    /// Without a tip object it is switched off, with a warning.
    void SetUseTip(bool value);

    void Initialize();
    void SetText(std::string_view text);
    /// An invalid pivot is reported and changes nothing.
    void SetPivot(engine::Vec2 value);
    void SetTarget(engine::Rect& value);
    void ReCalculateSize();
    /// Puts the pivot point beside the target's centre. Nothing happens without a valid pivot, a target and a
    /// parent to measure them in.
    void RecalculatePosition();

    engine::Vec2 Pivot() const { return pivot; }
    float TipLength() const { return tipLength; }

    static Tooltip& Build(engine::Object& object, const Settings& settings);

private:
    void Awake() override;

    // Authored.
    engine::Handle<engine::Text> textObject;
    engine::Handle<engine::Rect> tip;
    bool useTip = true;
    Settings defaultSettings;

    float tipLength = 0;
    Settings settings;
    engine::Handle<engine::Rect> rect;
    engine::Handle<engine::Layout> layoutGroup;
    engine::Handle<engine::Rect> target;
    engine::Handle<engine::Rect> parent;
    engine::Vec2 pivot{0};
    static inline const std::map<Orientation, float> tipRotationAngle{
        {Orientation::Above, 0}, {Orientation::Right, -90}, {Orientation::Below, -180}, {Orientation::Left, -270}};
};

} // namespace sequora::studio::tooltips

#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"

namespace sequora::kit {

/// The screen canvases, from the bottom up.
enum class Order {
    WorldPointers,
    Pads,
    Hud,
    StationPanels,
    Popups,
    Tutorial,
    Hints,
    Pause,
    Offers,
    Confirmation,
    Ads,
    Loading,
    Developer,
};

/// `above` (up to 99, or negative) orders canvases of the same kind.
constexpr int SortOrder(Order order, int above = 0) { return static_cast<int>(order) * 100 + above; }

/// Makes `object` itself a screen canvas.
engine::Canvas& MakeScreen(engine::Object& object, Order order, int above = 0);

/// Covers the whole screen, beyond the safe area too, and stops touches.
engine::Image& AddShade(engine::Object& parent);
engine::Image& AddShade(engine::Object& parent, engine::Color color);

struct WindowSpec {
    std::string Title;       ///< A text key; empty leaves the title for the caller to write.
    std::string Icon;        ///< A sprite beside the title.
    std::string CloseButton; ///< Its name; empty for a window without one. Escape presses it.
    engine::Vec2 Size{760, engine::Auto};
    bool HasShade = true;
};

struct WindowParts {
    engine::Group& Group;   ///< Over shade and frame. It starts shown.
    engine::Object& Frame;  ///< For a punch or a slide.
    engine::Object& Header; ///< A row: what is added lands between the title and the close button.
    engine::Object& Body;   ///< A column.
    engine::Text& Title;
    engine::Button* Close;
};

/// A modal window in the middle of a screen canvas. The cursor is free while it is shown.
WindowParts AddWindow(engine::Object& parent, std::string name, const WindowSpec& spec);

/// For a panel that is not a window: on a desktop the cursor is free for as long as it is shown.
void FreeCursorWhileShown(engine::Object& panel);
/// On a desktop the key holds a finger on the control, provided that a finger could reach it.
void BindKey(engine::Object& control, engine::Key key);

struct SignSpec {
    engine::Vec2 Metres{1.2f, 0.4f};
    float UnitsPerMetre = 300; ///< At 300, body text is 8 cm high.
    bool HasPlate = true;
    float DrawDistance = 40;
};

/// A canvas in the scene, on a new child of `parent`; it is read from its -Z side. Returns a column to fill.
engine::Object& AddWorldSign(engine::Object& parent, std::string name, const SignSpec& spec = {});

} // namespace sequora::kit

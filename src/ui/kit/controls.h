#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/input/input.h"
#include "ui/kit/theme.h"

#include <optional>

/// Controls are named, since playtests tap by name.
namespace sequora::kit {

enum class Look {
    Primary,   ///< The accent: the one thing to do here.
    Secondary, ///< Slate.
    Positive,
    Negative,
    Quiet, ///< No face, only the icon or the words.
    Hud,   ///< A dark translucent plate over the scene.
    Round, ///< A dark translucent disc over the scene.
};

struct ButtonSpec {
    std::string Label; ///< A text key.
    std::string Icon;  ///< A sprite; before the label, or alone.
    kit::Look Look = kit::Look::Secondary;
    engine::Box Box = engine::box::Sized(engine::Auto, theme::ButtonHeight);
    std::optional<engine::Key> Key; ///< Presses it on a desktop.
    bool IsStacked = false;         ///< The icon stands above the label.
};

/// It sinks under the finger and greys while it is not interactable.
engine::Button& AddButton(engine::Object& parent, std::string name, const ButtonSpec& spec);
/// Makes a card or any other plate a button that sinks under the finger.
engine::Button& MakeButton(engine::Object& object);

// For a button made by AddButton. Its caption and icon are made on first use, if it was given none.

void SetLook(engine::Button& button, Look look);
engine::Text& CaptionOf(engine::Button& button);
engine::Image& IconOf(engine::Button& button);
/// The plate. Its object is the row that holds icon and caption, and takes more, such as a price.
engine::Image& FaceOf(engine::Button& button);
/// The colour that reads well on that look.
engine::Color InkOf(Look look);

/// A switch whose knob slides.
engine::Toggle& AddToggle(engine::Object& parent, std::string name,
                          const engine::Box& box = engine::box::Sized(92, 48));
engine::Slider& AddSlider(engine::Object& parent, std::string name, const engine::SliderRange& range = {},
                          const engine::Box& box = engine::box::Sized(engine::Auto, 48));

} // namespace sequora::kit

/*
 * Builds the thermometer's panel: a card with an icon and the temperature in one row, and below it
 * the scale and a thinner progress bar. ThermometerUI keeps the handles and colours, and its event
 * handlers use them later.
 */
#include "engine/canvas/canvas.h"
#include "player/tools/thermometer_ui.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// In the upper right, under the money that the findings pay and clear of the symptoms found so far on the left.
constexpr Vec2 PanelOffset{-kit::theme::Margin, -188};
constexpr Vec2 PanelSize{236, 132};

} // namespace

ThermometerUI& ThermometerUI::Build(Object& object) {
    using namespace kit;
    ThermometerUI& ui = object.Add<ThermometerUI>();
    ui._canvas = MakeScreen(object, Order::Hud, 5);
    ui._defaultColor = theme::Good;
    ui._suspiciousColor = theme::Warning;
    ui._dangerColor = theme::Bad;

    Object& card = AddCard(
        object, {.Name = "ThermometerPanel", .Box = box::At(anchor::TopRight, PanelOffset, PanelSize), .Gap = 8});
    Object& reading = AddRow(card, {.Name = "Reading", .Gap = 12});
    AddIcon(reading, "tools/thermometer", {.Name = "ThermometerIcon", .Box = box::Sized(34), .Color = theme::Ink});
    // IdleText already works here, as the postfix has its value from the moment the component is
    // made.
    ui._temperatureText = AddValue(reading, ui.IdleText(), {.Name = "TemperatureText", .Size = 42});
    // Starts in the same colour as _defaultColor, which OnUpdateMeasuring gives to a low scale.
    ui._measureFiller =
        AddBar(card, {.Name = "TemperatureScale", .Box = box::Sized(Auto, 16), .Color = theme::Good, .Fill = 0});
    ui._measureTimerFiller =
        AddBar(card, {.Name = "MeasureProgress", .Box = box::Sized(Auto, 6), .Color = theme::Accent, .Fill = 0});
    // Hidden until OnActivateToolType names the thermometer.
    ui._canvas->SetEnabled(false);
    return ui;
}

} // namespace sequora

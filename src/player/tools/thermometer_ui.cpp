/*
 * Turns the events of the tool handlers into the thermometer's readout. Choosing a tool shows or
 * hides the canvas, start and stop both reset it to idle, and an update sets the two bars, the
 * scale's colour and the text. No reading is stored here, so what was last shown stays until the
 * next event.
 */
#include "player/tools/thermometer_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "player/tools/thermometers_handler.h"
#include "player/tools/tool_handler.h"

using namespace engine;

namespace sequora {

void ThermometerUI::OnEnable() {
    Listen(ToolHandler::OnActivateToolType, &ThermometerUI::OnActivateToolType);
    Listen(ThermometersHandler::OnStartMeasuring, &ThermometerUI::OnStartMeasuring);
    Listen(ThermometersHandler::OnUpdateMeasuring, &ThermometerUI::OnUpdateMeasuring);
    Listen(ThermometersHandler::OnStopMeasuring, &ThermometerUI::OnStopMeasuring);
}

void ThermometerUI::OnActivateToolType(ToolTypes type) {
    if (type == ToolTypes::Thermometer)
        Show();
    else
        Hide();
}

void ThermometerUI::Show() {
    _canvas->SetEnabled(true);
    // Clears whatever reading was left from the last time in hand.
    OnStartMeasuring();
}

void ThermometerUI::Hide() { _canvas->SetEnabled(false); }

std::string ThermometerUI::IdleText() const { return "--.-" + _postfix; }

void ThermometerUI::OnStartMeasuring() {
    _measureFiller->SetFill(0);
    _measureTimerFiller->SetFill(0);
    _temperatureText->SetText(IdleText());
}

// A reading that ends at 0.9 has the default colour half way (0.45), the suspicious one at 60%
// (0.54) and the danger one at 95% (0.855).
void ThermometerUI::OnUpdateMeasuring(float temperatureFillerValue, float timerValue, float temperatureValue) {
    _measureFiller->SetFill(temperatureFillerValue);
    _measureTimerFiller->SetFill(timerValue);
    // On its way up a high reading passes through the lower colours.
    _measureFiller->SetColor(temperatureFillerValue < 0.5f    ? _defaultColor
                             : temperatureFillerValue < 0.85f ? _suspiciousColor
                                                              : _dangerColor);
    _temperatureText->SetText(ToText(temperatureValue, 1) + _postfix);
}

} // namespace sequora

#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

namespace engine {
class Canvas;
class Image;
class Text;
} // namespace engine

namespace sequora {

struct TemperatureSymptomSettingsSO;

/// The thermometer's readout while it is in hand: the temperature as it climbs, a scale coloured by how high it
/// stands, and how far the measurement has come.
class ThermometerUI final : public engine::Behaviour {
public:
    static ThermometerUI& Build(engine::Object& object);

    /// The readout of an idle thermometer.
    std::string IdleText() const;

private:
    void OnEnable() override;
    void OnActivateToolType(ToolTypes type);
    void OnStartMeasuring();
    void OnStopMeasuring() { OnStartMeasuring(); }
    void OnUpdateMeasuring(float temperatureFillerValue, float timerValue, float temperatureValue);
    void Show();
    void Hide();

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<engine::Image> _measureFiller;
    engine::Handle<engine::Image> _measureTimerFiller;
    engine::Handle<engine::Text> _temperatureText;
    std::string _postfix = "°C";
    engine::Color _defaultColor;
    engine::Color _suspiciousColor;
    engine::Color _dangerColor;
};

} // namespace sequora

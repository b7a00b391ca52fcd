#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}

namespace sequora {

/// The ring that fills round the crosshair while a symptom is looked at, and flashes as it is found.
class SymptomDetectionFiller final : public engine::Behaviour {
public:
    /// Round the crosshair, in `crosshair`.
    static SymptomDetectionFiller& Build(engine::Object& crosshair);

    bool IsShown() const;
    float Fill() const;

private:
    void OnEnable() override;
    void OnStartLooking();
    void OnSuccessDetection();
    void Hide();

    engine::Handle<engine::Image> _filler;
    engine::Color _fillColor;
    engine::Color _successColor;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"
#include "foundation/settings/settings_data.h"

namespace sequora {

/// Makes the renderer follow the stored graphics quality: shortly after it starts, and when the pause menu asks.
class QualitySystem final : public engine::Behaviour {
public:
    static inline engine::Event<QualityTypes> OnSetQualityLevel;

    void UpdateQuality();

private:
    void OnEnable() override;
    void Start() override;
    void Initialize();
};

} // namespace sequora

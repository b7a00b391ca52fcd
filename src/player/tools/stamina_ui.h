#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Image;
}

namespace sequora {

struct SaveData;

/// The lamp's stamina as a ring round its switch, always in sight while the lamp can be used.
class StaminaUI final : public engine::Behaviour {
public:
    /// `fillerRange` is the ring's fill at no stamina and at full stamina.
    static StaminaUI& Build(engine::Object& object, engine::Image& filler, engine::Vec2 fillerRange);

private:
    void OnEnable() override;
    void OnFinishLoading(const SaveData& data);
    void OnChangeUVStaminaValue(float value);

    engine::Handle<engine::Image> _filler;
    engine::Vec2 _fillerRange{0, 1};
};

} // namespace sequora

#pragma once

#include "engine/audio/audio_clip.h"
#include "player/tools/consumable.h"

namespace sequora {

/// A sprig of the yard's berries: it comes up to the mouth and is eaten, which is worth some experience.
class ConsumablePlant final : public Consumable {
public:
    /// Eaten: the player's level counts it.
    static inline engine::Event<ConsumablePlant&> OnUseFood;
    static inline engine::Event<> OnStartEat;

    ConsumablePlant() : Consumable(ConsumableTypes::Plant) {}
    static ConsumablePlant& Build(engine::Object& object);

    /// Comes to its parent's origin, and is then eaten.
    void Throw() override;
    /// Goes into the mouth; once it is gone it returns to its pool.
    void Eat();

private:
    float _moveToEatDuration = 1;
    float _eatDuration = 1;
    engine::AudioClip _eatSound;
};

} // namespace sequora

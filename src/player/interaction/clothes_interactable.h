#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// A hat, glasses or a mask that the player can knock off its wearer.
class ClothesInteractable final : public engine::Behaviour {
public:
    static inline engine::Event<ClothesInteractable&> OnTakeOffClothes;

    /// It came off by itself, not by the player's hand.
    bool IsAutoTakeOff() const { return _isAutoTakeOff; }

private:
    bool _isAutoTakeOff = false;
};

} // namespace sequora

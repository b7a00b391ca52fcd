#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The window that congratulates the player on a purchase.
class BuyInformationUI final : public engine::Behaviour {
public:
    static inline engine::Event<> OnCloseBuyWindow;
};

} // namespace sequora

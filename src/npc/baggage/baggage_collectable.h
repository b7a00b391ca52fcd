#pragma once

#include "economy/collectables/collectable.h"

namespace sequora {

/// One item out of a searched bag.
class BaggageCollectable final : public Collectable {
public:
    static inline engine::Event<BaggageCollectable&> OnConfiscate;
};

} // namespace sequora

#pragma once

#include "foundation/global_constants.h"

namespace sequora {

/// What one place of the queue wears, as numbers within the clothes list.
struct ClothesData {
    int Hat = GlobalConstants::NO_CLOTHES;
    int Glasses = GlobalConstants::NO_CLOTHES;
    int Mask = GlobalConstants::NO_CLOTHES;
};

} // namespace sequora

#pragma once

#include "engine/core/fields.h"

namespace sequora {

struct AdsData {
    /// Cleared for good by buying the removal of ads. Rewarded ads are offered either way.
    bool IsAdsEnabled = true;
    ENGINE_FIELDS(IsAdsEnabled)
};

} // namespace sequora

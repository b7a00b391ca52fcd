#pragma once

#include "engine/core/fields.h"

#include <string>
#include <vector>

namespace sequora {

/// What has become of the day's supply crates. A record of an earlier day means that every crate is whole again.
struct SupplyCratesSaveData {
    int Day = -1;
    std::vector<std::string> Broken;  ///< Crates broken open on that day.
    std::vector<std::string> Emptied; ///< Of those, the ones whose money has been taken.
    ENGINE_FIELDS(Day, Broken, Emptied)
};

} // namespace sequora

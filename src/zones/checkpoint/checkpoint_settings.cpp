/*
 * Loads the checkpoint settings and requires a positive polling interval and distance, since
 * CheckZone waits the one and compares against the other.
 */
#include "zones/checkpoint/checkpoint_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const CheckpointSettings& CheckpointSettings::Load() {
    return engine::LoadSettings<CheckpointSettings>("zones/checkpoint");
}

void CheckpointSettings::Check(const engine::JsonIn& in) const {
    in.Require(UpdateDistanceTimer > 0, "UpdateDistanceTimer", "must be above 0");
    in.Require(CloseDistance > 0, "CloseDistance", "must be above 0");
}

} // namespace sequora

#pragma once

#include "zones/zone_save_data.h"

namespace sequora {

/// Its size is what the player has bought.
struct SequoraZoneSaveData : ZoneSaveData {};

} // namespace sequora

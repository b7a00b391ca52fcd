#pragma once

#include "engine/scene/world.h"

namespace sequora {

/// World options with the content and settings folders that belong to the running program.
engine::WorldOptions FindFolders();

} // namespace sequora

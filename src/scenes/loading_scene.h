#pragma once

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class Object;
}

namespace sequora {

/// The first scene: the managers that live for the whole run, and the loading screen.
engine::Routine BuildLoadingScene(engine::Handle<engine::Object> root);

} // namespace sequora

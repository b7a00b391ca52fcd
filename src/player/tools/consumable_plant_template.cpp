/*
 * Builds the plant with its model inside a container, and keeps handles to both so that the base's
 * Activate can show them again on each use.
 */
#include "engine/render/add_model.h"
#include "player/tools/consumable_plant.h"

using namespace engine;

namespace sequora {

ConsumablePlant& ConsumablePlant::Build(Object& object) {
    Object& container = object.AddChild("Container");
    Object& model = container.AddChild("Model");
    AddModel(model, "props/player/berry_sprig");
    auto& plant = object.Add<ConsumablePlant>();
    plant._modelContainer = container;
    plant._model = model;
    plant._eatSound = AudioClip("player/eat");
    return plant;
}

} // namespace sequora

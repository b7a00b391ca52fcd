#include "engine/render/outline.h"
#include "foundation/layers.h"
#include "player/interaction/look_volume.h"
#include "player/tools/consumable_plant.h"
#include "player/world/edible_plant.h"

using namespace engine;

namespace sequora {
namespace {

/// The box by which the berries are looked at: about the stems that bear them.
constexpr Vec3 LookSize{0.8f, 0.7f, 0.5f};
constexpr Vec3 LookCentre{0, 0.55f, 0};

} // namespace

EdiblePlant& EdiblePlant::Build(Object& object, Object& crop, Object& mouth) {
    auto& plant = object.Add<EdiblePlant>();
    plant._crop = crop;
    plant._mouth = mouth;
    plant._sprig = {"ConsumablePlant", ConsumablePlant::Build};
    plant._pickSound = AudioClip("player/pick");
    plant._collider = AddLookVolume(object, Layers::Interactable, LookSize, LookCentre);
    plant._outline = crop.Add<Outline>();
    return plant;
}

} // namespace sequora

/*
 * Hangs a trigger box on a new child with its own layer; each call adds another box.
 */
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {

BoxCollider& AddLookVolume(Object& owner, Layers layer, Vec3 size, Vec3 center) {
    Object& object = owner.AddChild("LookVolume");
    object.SetLayer(layer);
    BoxCollider& box = object.Add<BoxCollider>(size, center);
    box.SetTrigger(true);
    return box;
}

} // namespace sequora

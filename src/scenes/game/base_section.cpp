#include "scenes/game/sections.h"

#include "zones/destruction/destroy_ragdoll_zone.h"

namespace sequora {

/// The buildings behind the post: the destruction pit.
void BuildBaseSection(GameScene& scene) {
    DestroyRagdollZone::Build(scene.AddAt(Section::Base, "DestroyRagdollZone", "Pit"), scene.Anchor("PitConsole"),
                              scene.Anchor("PitClosed"));
}

} // namespace sequora

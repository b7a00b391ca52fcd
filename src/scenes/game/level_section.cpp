#include "scenes/game/sections.h"

#include "foundation/layers.h"
#include "foundation/sound/ambient_sound.h"
#include "foundation/sound/music_system.h"

namespace sequora {

void BuildLevelSection(GameScene& scene) {
    SetLayerCollisions();
    scene.BuildLevel();
    // It sinks in the hut, whose lamp hangs in the middle of its one room, 2.2 m up.
    MusicSystem::Build(scene.AddAt(Section::Level, "Music", "HutLamp"), {4.4f, 2.6f, 3.8f}, {0, -0.9f, 0});
    AmbientSound::Build(scene.Add(Section::Level, "Wind"), "ambience/post");
}

} // namespace sequora

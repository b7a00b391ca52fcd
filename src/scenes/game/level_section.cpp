#include "scenes/game/sections.h"

#include "foundation/sound/ambient_sound.h"
#include "foundation/sound/music_system.h"

namespace sequora {

void BuildLevelSection(GameScene& scene) {
    scene.BuildLevel();
    MusicSystem::Build(scene.Add(Section::Level, "Music"));
    AmbientSound::Build(scene.Add(Section::Level, "Wind"), "ambience/post");
}

} // namespace sequora

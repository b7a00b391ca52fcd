#include "combat/horde/horde_settings.h"
#include "combat/horde/horde_spawner.h"
#include "combat/horde/horde_zombie.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"

using namespace engine;

namespace sequora {

HordeSpawner& HordeSpawner::Build(Object& object, std::vector<Handle<Object>> spawnPoints, const Sounds& sounds) {
    HordeSpawner& spawner = object.Add<HordeSpawner>();
    spawner._settings = &HordeSpawnerSettingsSO::Load();
    spawner._spawnPoints = std::move(spawnPoints);
    spawner._sounds = sounds;
    for (const std::string& model : spawner._settings->ZombieTemplates)
        spawner._zombieTemplates.push_back(
            {model, [model](Object& zombie) -> HordeZombie& { return HordeZombie::Build(zombie, model); }});
    const std::string looks[2] = {spawner._settings->ZombieDeathFxTemplate_OFF,
                                  spawner._settings->ZombieDeathFxTemplate_ON};
    for (int index = 0; index < 2; ++index) {
        ParticleLook look = LoadSettings<ParticleLook>("effects/" + looks[index]);
        look.Burst *= 2;
        look.MaxParticles *= 2;
        spawner._deathFx[index] = {"HordeDeathFx " + looks[index],
                                   [look](Object& fx) -> ParticleSystem& { return fx.Add<ParticleSystem>(look); }};
    }
    return spawner;
}

} // namespace sequora

#include "combat/horde/horde_settings.h"
#include "combat/horde/horde_spawner.h"
#include "combat/horde/horde_zombie.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "foundation/layers.h"

using namespace engine;

namespace sequora {

HordeSpawner& HordeSpawner::Build(Object& object, std::vector<Handle<Object>> spawnPoints, const Sounds& sounds) {
    // A zombie's hit volume is for what hurts it and what it stands among. Thirty of them crowding past the gate, a
    // health kit or a pickup would otherwise be tried against each of their zones at every step, for nothing: none of
    // them opens, heals or gives for the horde.
    physics::SetLayersCollide(
        Layers::Enemy,
        LayerMask::Of(Layers::Trigger, Layers::MiniGame, Layers::Interactable, Layers::Collectable, Layers::Baggage),
        false);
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

/*
 * Builds the spray can from its parts and the hand that spawns it. The model, mist and cone hang
 * under one container, so the tweens that Spray runs on that container move them together.
 * Spray::OnEnable uses the handles filled in here, so it must not run before Build has set them.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "player/tools/spray_handler.h"

using namespace engine;

namespace sequora {
namespace {

/// Passes what the cone meets to the can.
class SprayCone final : public Behaviour {
public:
    explicit SprayCone(Spray& can) : _can(can) {}
    void OnTriggerEnter(Collider& other) override {
        // The handle is tested first, so a contact without a can behind it does nothing.
        if (_can) _can->OnConeEnter(other);
    }

private:
    Handle<Spray> _can;
};

/// The nozzle, at the can's top, facing +Z.
constexpr Vec3 Nozzle{0, 0.135f, 0.03f};

} // namespace

Spray& Spray::Build(Object& object) {
    Object& container = object.AddChild("Container");
    Object& model = container.AddChild("Model");
    AddModel(model, "props/tools/spray_can");
    auto& can = object.Add<Spray>();
    can._settings = &SprayConsumableSettingsSO::Load();
    can._modelContainer = container;
    can._model = model;
    ParticleLook mist = LoadSettings<ParticleLook>("effects/mist");
    // StartSpray and StopSpray only play and stop the mist, so it has to go on by itself for as
    // long as the button is held.
    mist.IsLooping = true;
    mist.ConeAngle = 14;
    mist.Speed = {2, 3.2f};
    can._sprayFX = container.AddChild("Mist", Nozzle).Add<ParticleSystem>(mist);
    // The cone is a long capsule along the nozzle's line, which grows in as the spraying starts.
    Object& cones = container.AddChild("ConeContainer", Nozzle);
    const SprayConsumableSettingsSO& settings = *can._settings;
    Object& cone = cones.AddChild("Cone");
    // The centre lies half the length ahead, 0.8 m for a length of 1.6, so the capsule reaches
    // forward from the nozzle. Its container sits at the nozzle, so scaling that from 0 to 1 makes
    // the cone grow out of it.
    auto& collider =
        cone.Add<CapsuleCollider>(settings.ConeRadius, settings.ConeLength, Vec3(0, 0, settings.ConeLength / 2), 2);
    collider.SetTrigger(true);
    cone.Add<SprayCone>(can);
    can._sprayCollider = collider;
    can._sprayColliderContainer = cones;
    // The loop starts silent with the can; spraying only fades its volume.
    can._audioSource = object.Add<AudioSource>(
        AudioSetup{.Clip = "tools/spray", .IsLooping = true, .PlaysOnEnable = true, .Volume = 0});
    return can;
}

SprayHandler& SprayHandler::Build(Object& object, Camera& handsCamera, Object& spawnPoint) {
    auto& handler = object.Add<SprayHandler>();
    handler.SetUpConsumable(
        ToolTypes::Spray, handsCamera, spawnPoint,
        Template<Consumable>{"Spray", [](Object& item) -> Consumable& { return Spray::Build(item); }});
    return handler;
}

} // namespace sequora

/*
 * Assembles the guard from a body, a rifle and a laser line, and fills in the handles that his
 * aiming routine uses. The ray's origin hangs from the rifle, which hangs from the body, so
 * turning the body carries the muzzle along.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "zones/checkpoint/guard.h"

using namespace engine;

namespace sequora {
namespace {

constexpr AudioRange ShotRange{4, 60};
/// The rifle's muzzle, in the rifle's own space.
constexpr Vec3 Muzzle{0, 0.04f, 0.72f};

} // namespace

// The anchor is where he stands, facing his post.
Guard& Guard::Build(Object& object) {
    Guard& guard = object.Add<Guard>();
    guard._settings = &GuardSettings::Load();
    Object& body = object.AddChild("GuardBody");
    AddModelLook(body, "people/guard");
    Object& rifle = body.AddChild("Rifle");
    AddModelLook(rifle, "props/fight/guard_rifle");
    guard._animator = body.Add<Animator>("guard");
    guard._rotateTransform = body;
    guard._lineRendererRay = rifle.AddChild("LaserRay", Muzzle);

    // The laser has its own object beside the body: switching the line off deactivates that whole
    // object, and must not take the guard with it.
    Object& laser = object.AddChild("Laser");
    LineRenderer& line = laser.Add<LineRenderer>(0.012f, Color::Hex(0xFF3A2A));
    line.EndColor = Color::Hex(0xFF3A2A).WithAlpha(0.5f);
    line.IsAdditive = true;
    // Two points have to exist from the start, because the guard later sets and reads them by
    // index 0 and 1.
    line.Points = {guard._lineRendererRay->Position(), guard._lineRendererRay->Position()};
    guard._lineRenderer = line;
    laser.SetActive(false);

    guard._audioSource = object.Add<AudioSource>(AudioSetup{.Range = ShotRange});
    ParticleLook blood = LoadSettings<ParticleLook>("effects/blood");
    guard._hitBloodFx = {"GuardBloodFx",
                         [blood](Object& fx) -> ParticleSystem& { return fx.Add<ParticleSystem>(blood); }};
    return guard;
}

} // namespace sequora

#include "player/movement/surface_handler.h"

#include "engine/physics/collider.h"
#include "foundation/game_controller.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

/// The feet listen for the ground only once the scene has settled, so that the first step sounds right.
constexpr float ActivationDelay = 1;
/// A ball about the feet.
constexpr float FeetRadius = 0.25f;

} // namespace

SurfaceHandler& SurfaceHandler::Build(Object& object, std::vector<SurfaceSound> stepSounds) {
    auto& handler = object.Add<SurfaceHandler>();
    handler._stepSounds = std::move(stepSounds);
    handler._collider = object.Add<SphereCollider>(FeetRadius, Vec3(0, FeetRadius, 0));
    handler._collider->SetTrigger(true);
    handler._collider->SetEnabled(false);
    return handler;
}

void SurfaceHandler::Start() {
    Invoke("ActivateSurfaceHandler", ActivationDelay, [this] { ActivateSurfaceHandler(); });
}

void SurfaceHandler::ActivateSurfaceHandler() {
    const auto game = GameController::Instance();
    if (game && game->Scene() == SceneNames::Game && !_stepSounds.empty())
        OnChangeSurface.Raise(_stepSounds.front().StepSounds);
    _collider->SetEnabled(true);
}

const SurfaceSound* SurfaceHandler::SoundsOf(SurfaceType type) const {
    const auto found = std::ranges::find(_stepSounds, type, &SurfaceSound::Type);
    return found == _stepSounds.end() ? nullptr : &*found;
}

void SurfaceHandler::OnTriggerEnter(Collider& other) {
    const Surface* surface = other.Owner().Get<Surface>();
    if (!surface) return;
    ++_surfacesCount;
    if (const SurfaceSound* sounds = SoundsOf(surface->Type)) OnChangeSurface.Raise(sounds->StepSounds);
    if (surface->Type == SurfaceType::Bushes) OnChangeBushes.Raise(true);
}

// Leaving one of two surfaces that overlap does not bring back the sounds of the other.
void SurfaceHandler::OnTriggerExit(Collider& other) {
    const Surface* surface = other.Owner().Get<Surface>();
    if (!surface) return;
    if (--_surfacesCount <= 0) ActivateSurfaceHandler();
    if (surface->Type == SurfaceType::Bushes) OnChangeBushes.Raise(false);
}

} // namespace sequora

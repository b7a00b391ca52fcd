#include "engine/render/outline.h"
#include "player/health/health_kit_interactable.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {
namespace {

/// The box by which the kit is looked at, a little larger than the case.
constexpr Vec3 LookSize{0.5f, 0.42f, 0.3f};
/// The first-aid green, lit while the player is hurt and the kit can heal.
constexpr Color OutlineColor = Color::Hex(0x7BD66A);

} // namespace

HealthKitInteractable& HealthKitInteractable::Build(Object& object, Object& model, Object& activeState,
                                                    Object& inactiveState, CurrencyData price, bool isFightOnly) {
    auto& kit = object.Add<HealthKitInteractable>();
    kit._healPrice = price;
    kit._model = model;
    kit._activeState = activeState;
    kit._inactiveState = inactiveState;
    kit._isRequiredBossFightMode = isFightOnly;
    kit._collider = AddLookVolume(model, Layers::Interactable, LookSize);
    kit._outline = model.Add<Outline>(OutlineColor);
    activeState.SetActive(false);
    model.SetActive(!isFightOnly);
    return kit;
}

} // namespace sequora

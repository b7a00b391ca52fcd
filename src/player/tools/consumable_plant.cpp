/*
 * Eats the plant in two timed steps: Throw brings it to its parent's origin, and Eat then tips,
 * lowers and shrinks it until it is consumed and released.
 */
#include "player/tools/consumable_plant.h"

#include "engine/scene/pool.h"
#include "engine/scene/tween.h"
#include "foundation/sound/sound_system.h"

using namespace engine;

namespace sequora {
namespace {

/// Tipped back and lowered out of sight, a little smaller: bitten off and gone.
constexpr Vec3 EatenTurn{5, 0, 0};
constexpr Vec3 EatenPosition{0, -0.3f, 0};
constexpr float EatenScale = 0.8f;

} // namespace

void ConsumablePlant::Throw() {
    // The base's Throw is not called: the plant must stay attached for the local moves below, and
    // the consume event waits until it is eaten.
    MarkThrowed();
    Object& object = Owner();
    tween::Kill(object);
    tween::LocalMove(object, Vec3(0), _moveToEatDuration);
    tween::LocalRotate(object, Vec3(0), _moveToEatDuration);
    Invoke("Eat", _moveToEatDuration, [this] { Eat(); });
}

void ConsumablePlant::Eat() {
    OnStartEat.Raise();
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(_eatSound);
    Object& object = Owner();
    tween::LocalRotate(object, EatenTurn, _eatDuration).SetEase(Ease::Linear);
    tween::LocalMove(object, EatenPosition, _eatDuration).SetEase(Ease::Linear);
    tween::Scale(object, EatenScale, _eatDuration);
    Invoke("Consume", _eatDuration, [this] {
        CallConsumeEvent();
        OnUseFood.Raise(*this);
        // The release comes last, because both events hand this very plant to their listeners.
        Pool::Release(Owner());
    });
}

} // namespace sequora

/*
 * Sets up the fight handler on the gateway object, with three box volumes as its children: the
 * start trigger, the finish trigger and a solid barrier. Each trigger carries a small behaviour
 * that passes touches to the handler, which decides what they mean. The handler has to be added
 * first, because the triggers look it up on their parent.
 */
#include "combat/fight/boss_fight_handler.h"
#include "combat/fight/boss_fight_settings.h"
#include "combat/fight/boss_reward_chest.h"
#include "engine/physics/collider.h"
#include "foundation/layers.h"

using namespace engine;

namespace sequora {

/// Passes whoever walks into one of the arena's triggers on to the fight.
class ArenaTrigger final : public Behaviour {
public:
    explicit ArenaTrigger(BossFightHandler& handler) : _handler(handler) {}

private:
    void OnTriggerEnter(Collider& other) override { _handler->OnArenaTrigger(other); }

    Handle<BossFightHandler> _handler;
};

namespace {

Collider& AddVolume(Object& parent, std::string name, const FightVolume& volume, Layers layer, bool isTrigger) {
    Object& object = parent.AddChild(std::move(name));
    object.SetLayer(layer);
    Collider& collider = object.Add<BoxCollider>(volume.Size, volume.Center);
    collider.SetTrigger(isTrigger);
    // The barrier only blocks, so it gets no reporter. The lookup is dereferenced at once and
    // relies on the handler being on the parent already.
    if (isTrigger) object.Add<ArenaTrigger>(*parent.Get<BossFightHandler>());
    return collider;
}

} // namespace

// The barrier shares the gate trigger's centre, width and height but has a tenth of its depth: a
// gate 2 deep gets a barrier 0.2 deep.
BossFightHandler& BossFightHandler::Build(Object& object, BossFightArena arena) {
    BossFightHandler& handler = object.Add<BossFightHandler>();
    const BossFightSettingsSO& settings = BossFightSettingsSO::Load();
    handler._settings = &settings;
    handler._arena = std::move(arena);
    handler._chestTemplate = {"BossRewardChest", BossRewardChest::Build};
    handler._startFightCollider = AddVolume(object, "StartFightTrigger", settings.StartTrigger, Layers::Trigger, true);
    handler._finishFightCollider =
        AddVolume(object, "FinishFightTrigger", settings.FinishTrigger, Layers::Trigger, true);
    // Across the gateway, for as long as there is no fight.
    handler._blockArenaCollider =
        AddVolume(object, "BlockArena", {settings.GateTrigger.Center, settings.GateTrigger.Size * Vec3(1, 1, 0.1f)},
                  Layers::Barrier, false);
    // Both triggers wait for their phase: the launch enables the first, the opened chest the
    // second.
    handler._startFightCollider->SetEnabled(false);
    handler._finishFightCollider->SetEnabled(false);
    return handler;
}

} // namespace sequora

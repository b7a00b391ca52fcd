/*
 * Holds the two decisions behind a corpse zone, without state of its own: whether a touching
 * collider brings in a new dead NPC, and whether a run may begin. Both go through their conditions
 * in order, log the first that fails and return false.
 */
#include "zones/corpse_trigger.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "npc/npc.h"

using namespace engine;

namespace sequora::corpse_trigger {

bool BringsNewCorpse(const Collider& other, const Handle<NPC>& owner, bool isHeld, const Handle<NPC>& grabbed) {
    log::Info("Зона нащупала капсулу НПС");
    const RigidBody* body = other.Body();
    if (!body) return false;
    log::Info("Капсула имеет Rb");
    // A kinematic or weightless body is not being moved by physics as a falling one is, so it does
    // not count.
    if (body->IsKinematic() || !body->UsesGravity()) {
        log::Info("RB на капсуле не активен, не запускаем");
        return false;
    }
    log::Info("RB на капсуле активен");
    if (!owner) {
        log::Info("Не найден родительский NPC");
        return false;
    }
    if (isHeld) {
        log::Info("Владелец капсулы уже есть в списках, не запускаем");
        return false;
    }
    if (!owner->IsDead()) {
        log::Info("Владелец капсулы жив, не запускаем");
        return false;
    }
    log::Info("Владелец капсулы мёртв");
    // Being carried changes only the log line; the corpse still counts as new, and carrying is
    // weighed in MayStartRun.
    if (grabbed == owner)
        log::Info("Владелец сейчас переносится игроком, не запускаем");
    else
        log::Info("Владелец не переносится игроком");
    return true;
}

// Two corpses with three capsules may start, provided that the player carries nobody and no run is
// under way.
bool MayStartRun(std::size_t corpses, int capsules, bool isCarrying, bool isRunning) {
    if (corpses == 0) {
        log::Info("Не уничтожаем: нет касаемого нпс");
        return false;
    }
    if (capsules <= 0) {
        log::Info("Не уничтожаем: количество капсул меньше 1 ({})", capsules);
        return false;
    }
    if (isCarrying) {
        log::Info("Не уничтожаем: игрок кого-то тащит");
        return false;
    }
    if (isRunning) {
        log::Info("Не уничтожаем: уже запущено");
        log::Info("В списках: {} чел", corpses);
        return false;
    }
    return true;
}

} // namespace sequora::corpse_trigger

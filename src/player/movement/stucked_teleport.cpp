/*
 * Finds the spot nearest to a stuck player, from either of two lists handed over at build time,
 * and raises an event when the player enters this object's trigger. Both lookups share one linear
 * search. Nothing here moves the player: that is left to whoever asks for a point or listens to
 * the event.
 */
#include "player/movement/stucked_teleport.h"

#include "player/player_manager.h"

#include <limits>

using namespace engine;

namespace sequora {
namespace {

Object* ClosestOf(const std::vector<Handle<Object>>& points, Vec3 position) {
    Object* closest = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const Handle<Object>& point : points) {
        if (!point) continue;
        const Vec3 offset = point->Position() - position;
        // Squared distances rank the points as real ones would, without a root: offsets (3, 0, 4)
        // and (0, 0, 6) compare as 25 and 36.
        if (const float distance = glm::dot(offset, offset); distance < nearest) {
            nearest = distance;
            closest = point.Get();
        }
    }
    return closest;
}

} // namespace

StuckedTeleport& StuckedTeleport::Build(Object& object, std::vector<Handle<Object>> points,
                                        std::vector<Handle<Object>> transportPoints) {
    auto& teleport = object.Add<StuckedTeleport>();
    teleport._teleportPoints = std::move(points);
    teleport._transportTeleportPoints = std::move(transportPoints);
    return teleport;
}

Object* StuckedTeleport::GetClosestPoint(Vec3 position) const { return ClosestOf(_teleportPoints, position); }

Object* StuckedTeleport::GetClosestTransportPoint(Vec3 position) const {
    return ClosestOf(_transportTeleportPoints, position);
}

void StuckedTeleport::OnTriggerEnter(Collider& other) {
    if (PlayerManager::IsPlayer(other)) OnPlayerFallsThroughGround.Raise();
}

} // namespace sequora

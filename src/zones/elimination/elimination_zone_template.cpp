/*
 * Equips an object as an elimination zone: the points become its places, the loaded settings go
 * with them into SetUp, and a particle effect is hung on the first point for the zone to use.
 */
#include "zones/elimination/elimination_zone.h"

#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"

using namespace engine;

namespace sequora {

EliminationZone& EliminationZone::Build(Object& object, std::vector<Handle<Object>> points) {
    EliminationZone& zone = object.Add<EliminationZone>();
    ZonePointsData places;
    for (const Handle<Object>& point : points) places.Points.push_back({.Point = point});
    zone.SetUp(EliminationZoneSettingsSO::Load(), std::move(places));
    // The chamber fills with a haze when the end comes.
    ParticleLook look = LoadSettings<ParticleLook>("effects/mist");
    // At least one point is needed here; the loop copied the handles, so `points` is still whole.
    zone._terminationFx = points.front()->AddChild("TerminationFx", {0, 1.2f, 0}).Add<ParticleSystem>(look);
    return zone;
}

} // namespace sequora

#include "zones/sequora/sequora_zone.h"

using namespace engine;

namespace sequora {

SequoraZone& SequoraZone::Build(Object& object, std::vector<Handle<Object>> places) {
    SequoraZone& zone = object.Add<SequoraZone>();
    ZonePointsData points;
    for (const Handle<Object>& place : places) points.Points.push_back({.Point = place});
    zone.SetUp(SequoraZoneSettingsSO::Load(), std::move(points));
    return zone;
}

} // namespace sequora

#include "zones/camp/camp_zone.h"

#include "ui/kit/kit.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/decontamination_room.h"

using namespace engine;

namespace sequora {

CampZone& CampZone::Build(Object& object, std::vector<Handle<Object>> points, Object& closedSign,
                          DecontaminationRoom& entrance, std::vector<Handle<CampLivingHouse>> houses,
                          std::vector<Handle<CampResourceHouse>> stores, const HintSpots& hints) {
    CampZone& camp = object.Add<CampZone>();
    camp._decontaminationRoom = entrance;
    camp._livingHouses = std::move(houses);
    camp._resourceHouses = std::move(stores);
    camp._hintSpots = hints;
    ZonePointsData places;
    for (const Handle<Object>& point : points) places.Points.push_back({.Point = point});
    camp.SetUp(CampZoneSettingsSO::Load(), std::move(places));
    // The board by the gate counts the days until the camp opens.
    Object& board = closedSign.AddChild("ClosedBoard", {0, 1.9f, 0}, {0, 180, 0});
    Object& sign = kit::AddWorldSign(board, "ClosedSign", {.Metres = {1.6f, 0.6f}, .DrawDistance = 25});
    camp._closeCampSignText = kit::AddHeading(sign, "", {.Name = "Countdown", .Box = box::Fill(), .Size = 40});
    camp._closeCampSign = board;
    return camp;
}

} // namespace sequora

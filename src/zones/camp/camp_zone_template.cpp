/*
 * Puts the camp zone together on a given object: it takes over the buildings, passes the places
 * and settings to the base zone's set-up, and hangs a sign and a barricade under the closed sign.
 */
#include "zones/camp/camp_zone.h"

#include "engine/render/add_model.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_living_house.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/decontamination_room.h"

using namespace engine;

namespace sequora {

CampZone& CampZone::Build(Object& object, std::vector<Handle<Object>> points, Object& closedSign,
                          DecontaminationRoom& entrance, Buildings buildings) {
    CampZone& camp = object.Add<CampZone>();
    camp._decontaminationRoom = entrance;
    camp._livingHouses = std::move(buildings.Houses);
    camp._resourceHouses = std::move(buildings.Stores);
    camp._campEnterDoor = buildings.Gate;
    camp._hintSpots = buildings.Hints;
    ZonePointsData places;
    // Keeps the order of `points`, house by house, because a place is chosen by its number.
    for (const Handle<Object>& point : points) places.Points.push_back({.Point = point});
    camp.SetUp(CampZoneSettingsSO::Load(), std::move(places));
    // The board by the gate counts the days until the camp opens.
    Object& board = closedSign.AddChild("ClosedBoard", {0, 1.9f, 0}, {0, 180, 0});
    Object& sign = kit::AddWorldSign(board, "ClosedSign", {.Metres = {1.6f, 0.6f}, .DrawDistance = 25});
    camp._closeCampSignText = kit::AddHeading(sign, "", {.Name = "Countdown", .Box = box::Fill(), .Size = 40});
    // Board and scenery are separate children of closedSign, so either can be shown without the
    // other; the scenery also depends on the training.
    camp._closeCampSign = board;
    Object& scenery = closedSign.AddChild("ClosedScenery");
    AddModel(scenery, "props/camp/closed_barricade");
    camp._closeCampVisualContainer = scenery;
    return camp;
}

} // namespace sequora

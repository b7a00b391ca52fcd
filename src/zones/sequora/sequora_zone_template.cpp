#include "zones/sequora/sequora_zone.h"

#include "engine/core/format.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "zones/sequora/sequora_upgrade_zone.h"

using namespace engine;

namespace sequora {
namespace {

/// Nozzles under the pen's roof, along its length, each spraying down.
constexpr float GasNozzles[] = {-4.6f, -1.55f, 1.55f, 4.6f};
constexpr float GasHeight = 2.6f;

} // namespace

SequoraZone& SequoraZone::Build(Object& object, std::vector<Handle<Object>> places, SequoraUpgradeZone& upgrade) {
    SequoraZone& zone = object.Add<SequoraZone>();
    zone._upgradeZone = upgrade;
    ZonePointsData points;
    for (const Handle<Object>& place : places) {
        points.Points.push_back({.Point = place});
        // Its bay on the floor shows once the place is bought.
        Object& bay = place->AddChild("PenBay");
        AddModel(bay, "props/zones/pen_place");
        zone._npcPlaces.emplace_back(bay);
    }
    zone.SetUp(SequoraZoneSettingsSO::Load(), std::move(points));
    // It sprays for as long as the clearing takes.
    ParticleLook gas = LoadSettings<ParticleLook>("effects/pen_gas");
    gas.IsLooping = true;
    for (int nozzle = 0; nozzle < std::ssize(GasNozzles); ++nozzle)
        zone._clearFx.emplace_back(
            object.AddChild(Format("ClearGas{0}", nozzle), {GasNozzles[nozzle], GasHeight, 0}, {90, 0, 0})
                .Add<ParticleSystem>(gas));
    return zone;
}

} // namespace sequora

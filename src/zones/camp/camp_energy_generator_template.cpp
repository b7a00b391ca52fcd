/*
 * Puts the generator together and hands back its component. The zone and the settings go in first,
 * then the model with its moving parts, the pieces for looking at it and closing up on it, the
 * hum, and last the counter on the housing. Build keeps handles to what later calls need but
 * writes no number itself: the counter stays empty until UpdateData.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "engine/storage/settings.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_energy_generator.h"
#include "zones/camp/camp_upgrade_ui.h"
#include "zones/camp/camp_zone.h"

using namespace engine;

namespace sequora {
namespace {

/// Turns a second of the fan.
constexpr float FanTurnsPerSecond = 4;

} // namespace

CampEnergyGenerator& CampEnergyGenerator::Build(Object& object, CampZone& campZone) {
    CampEnergyGenerator& generator = object.Add<CampEnergyGenerator>();
    generator._campZone = campZone;
    generator._energyConfig = &EnergyGeneratorSettingsSO::Load();
    Object& model = object.AddChild("Model");
    generator._model = model;
    Handle<Object> fan;
    Handle<Object> exhaust;
    Handle<Object> counter;
    // Picks the moving parts out of the model by node name; should a name occur twice, the last
    // node wins. All three handles are dereferenced below, so the model must keep these names.
    for (const Handle<Object>& node : AddModel(model, "props/camp/generator")) {
        if (node->Name() == "Fan") fan = node;
        if (node->Name() == "Exhaust") exhaust = node;
        if (node->Name() == "Counter") counter = node;
    }
    // One loop lasts a second and turns 360 * 4 = 1440 degrees, four whole turns, so it ends at
    // the angle where it began; the linear ease keeps the speed even across that seam.
    tween::LocalSpin(*fan, {0, 0, 360 * FanTurnsPerSecond}, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    // A local copy: halving the rate thins this exhaust alone.
    ParticleLook smoke = LoadSettings<ParticleLook>("effects/smoke");
    smoke.RatePerSecond *= 0.5f;
    exhaust->AddChild("Smoke").Add<ParticleSystem>(smoke);

    generator._interactionCollider = AddLookVolume(object, Layers::MiniGame, {2.1f, 1.9f, 1.1f}, {0, 0.95f, 0});
    generator._outline = model.Add<Outline>();
    generator.AddCloseUp({0.1f, 1.6f, 2.2f}, {0, 0.8f, 0}, 55);
    generator._miniGameUITemplate = {"CampGeneratorUI", [](Object& panel) -> MiniGameUI& {
                                         return CampUpgradeUI::Build(
                                             panel, InterstitialPlacementTypes::OnExitCampGeneratorUI, "camp/energy");
                                     }};
    generator._audio = object.Add<AudioSource>(AudioSetup{.Clip = "camp/generator",
                                                          .IsLooping = true,
                                                          .PlaysOnEnable = true,
                                                          .Volume = 0.8f,
                                                          .Range = AudioRange{2, 22}});

    // The counter stands on the housing and faces the way the generator does.
    Object& board = counter->AddChild("CounterBoard", {}, {0, 180, 0});
    Object& sign = kit::AddWorldSign(board, "CounterSign", {.Metres = {0.9f, 0.34f}, .DrawDistance = 25});
    Object& row = kit::AddRow(sign, {.Name = "CounterRow", .Gap = 12, .Stretches = false});
    generator._energyIcon =
        kit::AddIcon(row, "camp/energy", {.Name = "EnergyIcon", .Box = box::Sized(64), .Color = kit::theme::Accent});
    generator._energyCounter = kit::AddValue(row, "", {.Name = "EnergyCounter", .Size = 64});
    return generator;
}

} // namespace sequora

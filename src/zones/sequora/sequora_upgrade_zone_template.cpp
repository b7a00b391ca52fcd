/*
 * Puts together the upgrade station on a given object: model, look volume, outline, close-up
 * camera, sound source and the recipe for its panel. The outline goes on the child that carries
 * the model, while the volume and the sound sit on the station's own object.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "player/interaction/look_volume.h"
#include "zones/camp/camp_upgrade_ui.h"
#include "zones/sequora/sequora_upgrade_zone.h"

using namespace engine;

namespace sequora {

SequoraUpgradeZone& SequoraUpgradeZone::Build(Object& object) {
    SequoraUpgradeZone& station = object.Add<SequoraUpgradeZone>();
    Object& model = object.AddChild("Model");
    AddModel(model, "props/camp/pen_works");
    station._interactionCollider = AddLookVolume(object, Layers::MiniGame, {1.3f, 1.4f, 0.8f}, {0, 0.7f, 0});
    station._outline = model.Add<Outline>();
    station.AddCloseUp({0.35f, 1.65f, 1.2f}, {0.2f, 0.9f, 0}, 55);
    // Only the recipe is stored here; the panel is built when the function is called with an
    // object to fill.
    station._miniGameUITemplate = {"SequoraUpgradeUI", [](Object& panel) -> MiniGameUI& {
                                       return CampUpgradeUI::Build(
                                           panel, InterstitialPlacementTypes::OnExitUpgradeSequoraUI, "zones/sequora");
                                   }};
    station._audio = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 18}});
    return station;
}

} // namespace sequora

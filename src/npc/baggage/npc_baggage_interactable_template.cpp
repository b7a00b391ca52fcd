/*
 * Assembles a bag on a given object: the model, the component, its outline, look volume and audio
 * source. The private fields that the opening and packing code relies on are filled here.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/baggage/baggage_search_settings.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {
namespace {

/// The box by which the bag is looked at, a little larger than the bag.
constexpr Vec3 LookSize{0.42f, 0.48f, 0.3f};
// With a height of 0.48, this centre makes the box reach from 0.02 below the origin to 0.46 above
// it.
constexpr Vec3 LookCentre{0, 0.22f, 0};

} // namespace

NPCBaggageInteractable& NPCBaggageInteractable::Build(Object& object, const BaggageSearchSettings& settings,
                                                      const BaggageItemsList& items) {
    Object& model = object.AddChild("Model");
    AddModel(model, settings.BagModel);
    auto& bag = object.Add<NPCBaggageInteractable>();
    // Only the addresses are kept, so both arguments must outlive the bag.
    bag._settings = &settings;
    bag._itemsList = &items;
    // A model may have no flap; SetFlap then does nothing.
    bag._flap = model.Find("Flap");
    Object* spawn = model.Find("SpawnPoint");
    // Without a marked point in the model, items leave from 0.3 above the bag's origin.
    bag._spawnPoint = spawn ? *spawn : object.AddChild("SpawnPoint", {0, 0.3f, 0});
    bag._outline = model.Add<Outline>();
    bag._collider = AddLookVolume(object, Layers::Interactable, LookSize, LookCentre);
    bag._audioSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{1.5f, 14}});
    return bag;
}

} // namespace sequora

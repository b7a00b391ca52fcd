#include "economy/collectables/collectable_settings.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/decal.h"
#include "engine/render/outline.h"
#include "engine/render/texture.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptoms_list.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {
namespace {

/// The box by which an item on the table is looked at: about the size of the largest of them, a little raised.
constexpr Vec3 LookSize{0.24f, 0.14f, 0.24f};
constexpr Vec3 LookCentre{0, 0.06f, 0};
/// The fingerprints lie on the top of the item.
constexpr Vec3 MarkPoint{0, 0.09f, 0};
constexpr Vec3 MarkSize{0.09f, 0.09f, 0.12f};
constexpr Vec3 MarkLookSize{0.12f, 0.12f, 0.12f};

} // namespace

BaggageCollectable& BaggageCollectable::Build(Object& object, const BaggageCollectableSO& config) {
    Object& model = object.AddChild("Model");
    AddModel(model, config.Model);
    auto& item = object.Add<BaggageCollectable>();
    item._config = &config;
    item._model = model;
    // Contraband glows in warning orange, the rest in plain white.
    item._outline = model.Add<Outline>(CollectableSettingsSO::Load().GetColor(config.BaggageType));
    item._collider = AddLookVolume(object, Layers::Collectable, LookSize, LookCentre);
    item._collider->SetEnabled(false);
    item._collectSound = AudioClip("inspection/item_seize");
    return item;
}

void BaggageCollectable::SetVirusState(bool hasVirus) {
    if (!hasVirus || _symptom) return;
    const SymptomSettings* settings =
        SymptomsList::Load().GetSpecificSymptom(SymptomTypes::Danger_UV_VirusFingerprints);
    if (!settings) return;
    // The print faces up, as the item lies on the table.
    Object& object = Owner().AddChild("Symptom Danger_UV_VirusFingerprints", MarkPoint, Vec3{90, 0, 0});
    if (!settings->Templates.empty())
        object.AddChild("Mark")
            .Add<Decal>(Texture::Load(settings->Templates.front()), MarkSize)
            .ShowOnlyInsideStencil();
    _symptom = SymptomObject::Build(object, *settings, MarkLookSize);
    _symptom->OnEnterCheckZone();
}

} // namespace sequora

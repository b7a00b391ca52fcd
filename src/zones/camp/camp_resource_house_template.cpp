/*
 * Builds a store's object tree and hands its parts to the component: model, look volume, outline,
 * close-up, panel factory, sound and warning marker. Shelves and crates are found by node name
 * inside the model and stored by number, which is the order in which UpdateData shows them. The
 * result has no stock or level yet and its marker is hidden; UpdateData brings it in line with the
 * save.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "engine/scene/tween.h"
#include "player/interaction/look_volume.h"
#include "ui/kit/kit.h"
#include "zones/camp/camp_house_resource_ui.h"
#include "zones/camp/camp_resource_house.h"

using namespace engine;

namespace sequora {
namespace {

std::string_view ModelOf(CampResourceTypes type) {
    // Aid leaves the switch and shares the final return, which also catches a value outside the
    // enumeration.
    switch (type) {
    case CampResourceTypes::Food: return "props/camp/store_food";
    case CampResourceTypes::Water: return "props/camp/store_water";
    case CampResourceTypes::Aid: break;
    }
    return "props/camp/store_aid";
}

std::string IconOf(CampResourceTypes type) {
    switch (type) {
    case CampResourceTypes::Food: return "camp/food";
    case CampResourceTypes::Water: return "camp/water";
    case CampResourceTypes::Aid: break;
    }
    return "camp/aid";
}

/// The marker hangs under the eaves and bobs.
constexpr Vec3 MarkerSpot{0, 2.75f, 1.05f};
constexpr float MarkerBob = 0.08f;

} // namespace

CampResourceHouse& CampResourceHouse::Build(Object& object, const CampHouseResourceSettingsSO& settings) {
    CampResourceHouse& store = object.Add<CampResourceHouse>();
    // Only the address is kept, so the settings must outlive the store.
    store._settings = &settings;
    Object& model = object.AddChild("Model");
    // Five shelves and fifteen crates match the default settings at the top level: 2 + 3 shelves
    // and 6 + 3 * 3 units. The model must hold Shelf0 to Shelf4 and Unit0 to Unit14, because
    // UpdateData uses each slot without testing its handle.
    std::vector<Handle<Object>> shelves(5);
    std::vector<Handle<Object>> units(15);
    for (const Handle<Object>& node : AddModel(model, ModelOf(settings.Type))) {
        for (std::size_t shelf = 0; shelf < shelves.size(); ++shelf)
            if (node->Name() == Format("Shelf{0}", shelf)) shelves[shelf] = node;
        // The whole name is compared, so "Unit1" is not mistaken for "Unit10".
        for (std::size_t unit = 0; unit < units.size(); ++unit)
            if (node->Name() == Format("Unit{0}", unit)) units[unit] = node;
    }
    store._shelfes = std::move(shelves);
    store._resources = std::move(units);
    store._interactionCollider = AddLookVolume(object, Layers::MiniGame, {2.7f, 2.2f, 1.9f}, {0, 1.1f, 0});
    store._outline = model.Add<Outline>();
    store.AddCloseUp({0, 1.55f, 2.3f}, {0, 0.95f, -0.75f}, 55);
    const std::string icon = IconOf(settings.Type);
    // The icon is captured by value, because the factory can run after this method's locals are
    // gone.
    store._miniGameUITemplate = {"CampHouseResourceUI", [icon](Object& panel) -> MiniGameUI& {
                                     return CampHouseResourceUI::Build(panel, icon);
                                 }};
    store._audio = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{2, 18}});

    Object& marker = object.AddChild("Attention", MarkerSpot, {0, 180, 0});
    Object& sign = kit::AddWorldSign(marker, "Sign", {.Metres = {0.4f, 0.4f}, .HasPlate = false, .DrawDistance = 30});
    kit::AddIcon(sign, "zones/warning", {.Name = "WarningIcon", .Box = box::Fill(), .Color = kit::theme::Warning});
    // Axis 1 is the height: the marker swings between 2.75 and 2.83, and Yoyo turns it back at
    // each end instead of jumping.
    tween::LocalMoveAxis(marker, 1, MarkerSpot.y + MarkerBob, 0.6f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopKind::Yoyo);
    // Hidden until UpdateData or a change of capacity compares the stock with the need.
    marker.SetActive(false);
    store._attentionObject = marker;
    return store;
}

} // namespace sequora

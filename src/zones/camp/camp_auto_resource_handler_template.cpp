/*
 * Assembles the refill handler, its list of stores and the officer's figure. The order of the
 * store list matters, since Refill spends one wallet on the stores in that order.
 */
#include "engine/animation/animator.h"
#include "engine/render/add_model.h"
#include "zones/camp/camp_auto_resource_handler.h"
#include "zones/camp/camp_resource_house.h"

using namespace engine;

namespace sequora {

CampAutoResourceHandler& CampAutoResourceHandler::Build(Object& object, std::vector<Handle<Object>> spots) {
    CampAutoResourceHandler& handler = object.Add<CampAutoResourceHandler>();
    // Aid first: the sick need it most.
    for (const CampResourceTypes type : {CampResourceTypes::Aid, CampResourceTypes::Food, CampResourceTypes::Water})
        handler._stores.push_back(&CampHouseResourceSettingsSO::Load(type));
    handler._points = std::move(spots);

    Object& container = object.AddChild("SupplyOfficer");
    Object& figure = container.AddChild("Officer");
    AddModel(figure, "people/worker");
    // The animator sits on the figure, and it is this object that the handler moves to a spot; the
    // crates are its children and move with it.
    handler._animator = figure.Add<Animator>("worker");
    // The crates that the officer has brought stand at the side.
    Object& crates = figure.AddChild("Crates", {0.7f, 0, 0.2f}, {0, 20, 0});
    crates.SetLocalScale(Vec3(0.6f));
    AddModel(crates, "props/common/crate");
    handler._container = container;
    // Hidden until a loaded save or a purchase turns the mode on.
    container.SetActive(false);
    return handler;
}

} // namespace sequora

/*
 * Holds a batch of vaccines until the player takes it. Offer sets the amount, which also decides
 * whether there is something to collect; Collect moves it into the save and then raises its
 * events, on which the laboratory starts over.
 */
#include "zones/lab/lab_vaccine_pickup.h"

#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/render/add_model.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/interaction/look_volume.h"
#include "player/tools/tool_types.h"

using namespace engine;

namespace sequora {

LabVaccinePickup& LabVaccinePickup::Build(Object& object) {
    LabVaccinePickup& pickup = object.Add<LabVaccinePickup>();
    AddModel(object.AddChild("Model"), "props/lab/vaccine_case");
    AddLookVolume(object, Layers::Collectable, {0.5f, 0.3f, 0.35f}, {0, 0.15f, 0});
    pickup._collectSound = "ui/collect";
    return pickup;
}

// Replaces the amount instead of adding, so offering the same batch again does not enlarge it.
void LabVaccinePickup::Offer(int amount) { _amount = amount; }

std::string LabVaccinePickup::GetCollectableName() const {
    return Format("{0} x{1}", Localize("Lab_Vaccines"), _amount);
}

void LabVaccinePickup::Collect() {
    if (_amount <= 0) return;
    SaveData& data = SaveSystem::Data();
    // The amount is zeroed before the events go out, so a second Collect from a listener gives
    // nothing.
    data.Shop.Vaccines.Add(0, std::exchange(_amount, 0));
    // The first batch puts the vaccine on the tool row.
    data.Tools.OpenTool(ToolTypes::Vaccine);
    IAP::OnBuyTools.Raise(ToolTypes::Vaccine);
    OnCollect.Raise(*this);
    OnCollectVaccine.Raise();
}

} // namespace sequora

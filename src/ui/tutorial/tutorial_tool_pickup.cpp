/*
 * Offers a tool model for collection while one tutorial step is current, and hands the tool over
 * when it is taken. Each tutorial state event decides the offer, and Offer switches the flag, the
 * model and the look volume together so that they cannot disagree. Collect withdraws the offer,
 * opens the tool in the save data and then raises the events that tell the rest of the game. The
 * same flag gates collecting and outlining.
 */
#include "ui/tutorial/tutorial_tool_pickup.h"

#include "engine/core/localization.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "foundation/layers.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/interaction/look_volume.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {

TutorialToolPickup& TutorialToolPickup::Build(Object& object, ToolTypes tool, TutorialStates step) {
    TutorialToolPickup& pickup = object.Add<TutorialToolPickup>();
    pickup._tool = tool;
    pickup._step = step;
    pickup._collectSound = "ui/collect";
    // Lying on its side on the table, the emitter towards the player.
    Object& model = object.AddChild("Model", {0, 0.04f, 0}, {0, 0, 90});
    AddModelLook(model, tool == ToolTypes::UVLamp ? "props/tools/scanner_1" : "props/tools/scanner_0");
    pickup._model = model;
    pickup._lookVolume = AddLookVolume(object, Layers::Collectable, {0.3f, 0.2f, 0.3f}, {0, 0.08f, 0});
    pickup._outline = model.Add<Outline>();
    return pickup;
}

void TutorialToolPickup::OnEnable() {
    // Build sets no offer, so this hides the model and its look volume until a step event calls
    // for them.
    Offer(false);
    Listen(Tutorial::OnUpdateTutorialState, &TutorialToolPickup::OnShowStep);
    Listen(Tutorial::OnFinishTutorial, [this] { Offer(false); });
}

void TutorialToolPickup::OnShowStep(const TutorialStateSetting& step) {
    // Any other step withdraws the tool, and so does a save in which it is already open.
    Offer(step.State == _step && !SaveSystem::Data().Tools.IsOpen(_tool));
}

void TutorialToolPickup::Offer(bool isOffered) {
    _isOffered = isOffered;
    _model->SetActive(isOffered);
    _lookVolume->SetEnabled(isOffered);
    // An outline left on from the last look would otherwise still be active at the next offer.
    if (!isOffered) DisableOutline();
}

std::string TutorialToolPickup::GetCollectableName() const {
    return Localize(_tool == ToolTypes::UVLamp ? "Tutorial_Pickup_UVLamp" : "Tutorial_Pickup_Scanner");
}

void TutorialToolPickup::Collect() {
    if (!_isOffered) return;
    // Withdrawn before any event is raised, so a handler that calls Collect again stops at the
    // check above.
    Offer(false);
    SaveData& data = SaveSystem::Data();
    data.Tools.OpenTool(_tool);
    if (_tool == ToolTypes::Scanner)
        IAP::OpenTool(ToolTypes::Scanner, 0);
    else
        IAP::OnBuyTools.Raise(_tool);
    OnCollect.Raise(*this);
}

void TutorialToolPickup::EnableOutline() {
    if (_isOffered) _outline->Activate();
}

void TutorialToolPickup::DisableOutline() { _outline->Deactivate(); }

} // namespace sequora

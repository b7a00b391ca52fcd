/*
 * Carries out the switch of the tool in hand, whichever event asks for it, by telling each handler
 * whether it is now the active one.
 */
#include "player/tools/tools_inventory.h"

#include "combat/weapons/weapon_stand.h"
#include "player/tools/tool_handler.h"
#include "player/tools/tools_context_inventory_ui.h"
#include "player/tools/tools_inventory_ui.h"

using namespace engine;

namespace sequora {

ToolsInventory& ToolsInventory::Build(Object& object, std::vector<Handle<ToolHandler>> handlers) {
    ToolsInventory& inventory = object.Add<ToolsInventory>();
    inventory._handlers = std::move(handlers);
    return inventory;
}

void ToolsInventory::OnEnable() {
    Listen(ToolsInventoryUI::OnClickInventoryButton, &ToolsInventory::OnChangeTool);
    Listen(ToolsContextInventoryUI::OnClickContextToolButton, &ToolsInventory::OnClickContextToolButton);
    // A weapon whose rent is over leaves the hand.
    Listen(RewardedWeaponCollectable::OnExpireRent, [this] { OnChangeTool(ToolTypes::Scanner); });
}

// The weapon is taken in hand before its model is set, so SetActiveModel reaches a handler that is
// already active.
void ToolsInventory::OnClickContextToolButton(ToolTypes type, int number) {
    OnChangeTool(type);
    if (type != ToolTypes::Weapon) return;
    if (ToolHandler* weapons = Handler(ToolTypes::Weapon)) weapons->SetActiveModel(number);
}

void ToolsInventory::OnChangeTool(ToolTypes type) {
    _activeToolType = type;
    // Handlers are told in list order, so the new tool may be activated before the old one is put
    // away. Choosing the same tool again activates it again.
    for (const Handle<ToolHandler>& handler : _handlers) handler->ChangeActiveStatus(handler->Type() == type);
    // Empty hands are a choice too: what belonged to the last tool must hear of it.
    if (!Handler(type)) ToolHandler::OnActivateToolType.Raise(type);
    const bool isConsumable = type == ToolTypes::Spray || type == ToolTypes::Syringe || type == ToolTypes::Vaccine;
    // Taken in hand first, then set to model 0, the only one a consumable is given here.
    if (ToolHandler* handler = Handler(type); handler && isConsumable) handler->SetActiveModel(0);
}

ToolHandler* ToolsInventory::Handler(ToolTypes type) const {
    for (const Handle<ToolHandler>& handler : _handlers)
        if (handler->Type() == type) return handler.Get();
    return nullptr;
}

} // namespace sequora

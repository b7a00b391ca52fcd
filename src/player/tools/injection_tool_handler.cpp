/*
 * Serves both the syringe and the vaccine with one handler, whose action, kind and needle template
 * are fixed in Build. Releasing the matching action tries the needle in hand on whoever the player
 * looks at, and the hand lets go if it is accepted.
 */
#include "player/tools/injection_tool_handler.h"

#include "economy/shop/shop_data.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "player/tools/injection.h"
#include "player/tools/syringe.h"

using namespace engine;

namespace sequora {

InjectionToolHandler& InjectionToolHandler::Build(Object& object, ToolTypes type, Camera& handsCamera,
                                                  Object& spawnPoint) {
    auto& handler = object.Add<InjectionToolHandler>();
    // Any type other than Syringe is set up as the vaccine.
    const bool isSyringe = type == ToolTypes::Syringe;
    handler._action = isSyringe ? InteractionTypes::Syringe : InteractionTypes::Vaccine;
    handler._kind = isSyringe ? ConsumableTypes::Syringe : ConsumableTypes::Vaccine;
    Template<Consumable> needle =
        isSyringe ? Template<Consumable>{"Syringe", [](Object& item) -> Consumable& { return Syringe::Build(item); }}
                  : Template<Consumable>{"Vaccine", [](Object& item) -> Consumable& { return Vaccine::Build(item); }};
    handler.SetUpConsumable(type, handsCamera, spawnPoint, std::move(needle));
    return handler;
}

ShopConsumableData& InjectionToolHandler::GetConsumableData() const {
    ShopData& shop = SaveSystem::Data().Shop;
    return _kind == ConsumableTypes::Syringe ? shop.Syringes : shop.Vaccines;
}

bool InjectionToolHandler::CanSpawnAnotherOne() const {
    // With 2 in stock and 1 still going in, 2 > 1 allows another; with 1 in stock, 1 > 1 does not.
    return GetConsumableData().GetCount(_lastActiveModelNumber) > Injection::Running(_kind);
}

void InjectionToolHandler::OnReleaseAction(InteractionTypes type) {
    if (type != _action || !_isActive || !_activeConsumable) return;
    auto* needle = dynamic_cast<Injection*>(_activeConsumable.Get());
    // A refused needle stays in the hand for another try.
    if (!needle || !needle->TryToUse()) return;
    // From here the needle's own routine returns it to the pool, so the hand must not do so too.
    ReleaseFromHand();
}

} // namespace sequora

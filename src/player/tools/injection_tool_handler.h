#pragma once

#include "player/tools/consumable_tool_handler.h"

namespace sequora {

/// The syringe's and the vaccine's hand: released over someone looked at, the needle in hand goes in, and the next
/// comes only when the tool is chosen again.
class InjectionToolHandler final : public ConsumableToolHandler {
public:
    /// `type` is Syringe or Vaccine; `spawnPoint` is where the hand holds the needle.
    static InjectionToolHandler& Build(engine::Object& object, ToolTypes type, engine::Camera& handsCamera,
                                       engine::Object& spawnPoint);

    ShopConsumableData& GetConsumableData() const override;

private:
    void OnReleaseAction(InteractionTypes type) override;
    /// A needle still going in has not been taken from the stock yet, and must not come twice.
    bool CanSpawnAnotherOne() const override;

    InteractionTypes _action = InteractionTypes::Syringe;
    ConsumableTypes _kind = ConsumableTypes::Syringe;
};

} // namespace sequora

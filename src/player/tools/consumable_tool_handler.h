#pragma once

#include "engine/scene/template.h"
#include "player/tools/consumable.h"
#include "player/tools/tool_handler.h"

namespace sequora {

struct ShopConsumableData;

/// Base of the handlers whose tool is used up: the item comes from a pool into the hand when the tool is chosen, and
/// goes back when it is put away.
class ConsumableToolHandler : public ToolHandler {
public:
    static inline engine::Event<ConsumableTypes> OnEmptyThrowableTool;

    void SetActiveModel(int number) override;
    engine::Handle<Consumable> ActiveConsumable() const { return _activeConsumable; }
    /// The stock of this kind in the shop's record.
    virtual ShopConsumableData& GetConsumableData() const = 0;

protected:
    void SetUpConsumable(ToolTypes type, engine::Camera& handsCamera, engine::Object& spawnPoint,
                         engine::Template<Consumable> item);

    void Activate() override;
    void Deactivate() override;
    void OnReleaseAction(InteractionTypes /*type*/) override {}
    virtual void CleanConsumable();
    /// Whether one more may come into the hand: more in stock than are being used already.
    virtual bool CanSpawnAnotherOne() const;
    virtual void SpawnConsumable();
    /// The item has left the hand for the world.
    void ReleaseFromHand();

    engine::Handle<engine::Object> _spawnPoint;
    std::optional<engine::Template<Consumable>> _template;
    engine::Handle<Consumable> _activeConsumable;
    int _lastActiveModelNumber = 0;
    bool _isReadyToConsume = false;
};

} // namespace sequora

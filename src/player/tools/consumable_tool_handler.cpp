/*
 * Keeps one pooled item at most in the hand. Choosing a model empties the hand, asks the stock
 * record which number to use and spawns an item if the stock allows; the item counts as ready once
 * it has risen into place. Putting the tool away releases the item to its pool, whereas
 * ReleaseFromHand merely forgets it.
 */
#include "player/tools/consumable_tool_handler.h"

#include "economy/shop/shop_data.h"
#include "engine/scene/pool.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"

using namespace engine;

namespace sequora {
namespace {

/// Seconds to rise into the hand, on real time.
constexpr float RiseTime = 0.2f;

} // namespace

void ConsumableToolHandler::SetUpConsumable(ToolTypes type, Camera& handsCamera, Object& spawnPoint,
                                            Template<Consumable> item) {
    SetUp(type, handsCamera, {});
    _spawnPoint = spawnPoint;
    _template.emplace(std::move(item));
}

void ConsumableToolHandler::Activate() {
    CleanConsumable();
    ToolHandler::Activate();
}

void ConsumableToolHandler::Deactivate() {
    CleanConsumable();
    ToolHandler::Deactivate();
}

void ConsumableToolHandler::CleanConsumable() {
    // An item that was released elsewhere and spawned anew is in another life, and releasing it
    // here would take it from its new user.
    if (_activeConsumable && _activeConsumable.IsSameLife()) Pool::Release(_activeConsumable->Owner());
    _activeConsumable = nullptr;
    _isReadyToConsume = false;
}

void ConsumableToolHandler::SetActiveModel(int number) {
    CleanConsumable();
    _lastActiveModelNumber = GetConsumableData().GetOrderedNotEmptyNumber(number);
    SpawnConsumable();
}

bool ConsumableToolHandler::CanSpawnAnotherOne() const {
    return GetConsumableData().GetCount(_lastActiveModelNumber) > 0;
}

void ConsumableToolHandler::SpawnConsumable() {
    // With nothing left the hand stays empty and not ready, as CleanConsumable left it.
    if (!CanSpawnAnotherOne()) return;
    Consumable& item = Pool::Spawn(*_template, *_spawnPoint);
    Object& object = item.Owner();
    object.SetLayerOfTree(Layers::HandTools);
    item.Activate();
    _activeConsumable = item;
    // It rises into the hand from below.
    object.SetLocalPosition(Vec3(0));
    object.SetPosition(object.Position() - Vec3(0, 1, 0));
    tween::LocalMove(object, Vec3(0), RiseTime).OnRealTime().OnComplete(*this, [this] { _isReadyToConsume = true; });
}

void ConsumableToolHandler::ReleaseFromHand() {
    if (_activeConsumable) _activeConsumable->Owner().SetLayerOfTree(Layers::Default);
    // Once forgotten, the item is out of CleanConsumable's reach, so changing tools cannot pull it
    // back.
    _activeConsumable = nullptr;
    _isReadyToConsume = false;
}

} // namespace sequora

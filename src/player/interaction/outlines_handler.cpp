/*
 * Lights the outlines of pickups, stations and interactables within a sphere around its object,
 * and puts them out as they leave. The sphere has no size until a save is loaded; after a delay it
 * grows to its full radius, so things nearby light up in turn. Three lists remember what has been
 * lit, so that a repeated entry is not handled twice.
 */
#include "player/interaction/outlines_handler.h"

#include "economy/collectables/collectable.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"
#include "foundation/save/save_system.h"
#include "player/interaction/interactable.h"
#include "player/stations/mini_game.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

template <class T> bool Contains(const std::vector<Handle<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&](const Handle<T>& listed) { return listed == &item; });
}

// Handles whose object is gone are swept out on the same pass, so the lists do not collect dead
// entries.
template <class T> bool Remove(std::vector<Handle<T>>& list, const T& item) {
    return std::erase_if(list, [&](const Handle<T>& listed) { return listed == &item || !listed; }) > 0;
}

} // namespace

OutlinesHandler& OutlinesHandler::Build(Object& object, float radius) {
    // A zone that only notices, so that a horde running through it is no business of its own.
    object.SetLayer(Layers::Trigger);
    auto& handler = object.Add<OutlinesHandler>();
    handler._targetRadius = radius;
    handler._collider = object.Add<SphereCollider>(0.0f);
    handler._collider->SetTrigger(true);
    return handler;
}

// Uses the collider that Build assigns after adding the handler, so it must run after that.
void OutlinesHandler::Awake() { _collider->SetRadius(0); }

void OutlinesHandler::OnEnable() {
    Listen(SaveSystem::OnLoadSave,
           [this] { Invoke("InitializeCollider", GrowDelay, [this] { InitializeCollider(); }); });
}

// Stops a growth still in progress from resizing the collider of a disabled handler.
void OutlinesHandler::OnDisable() { tween::Kill(*_collider); }

void OutlinesHandler::InitializeCollider() {
    // Starting from zero makes a second load grow the zone afresh; the earlier tween is stopped so
    // that two do not set the radius at once.
    _collider->SetRadius(0);
    _collider->SetEnabled(true);
    tween::Kill(*_collider);
    tween::Value(*_collider, 0.0f, _targetRadius, GrowSeconds,
                 [collider = _collider](float radius) { collider->SetRadius(radius); });
}

// A pickup that is not ready is passed over, whatever else it carries.
void OutlinesHandler::OnTriggerEnter(Collider& other) {
    Object& object = other.Owner();
    // The order decides for an object under several of these: a pickup comes before a station, and
    // a station before a plain interactable. OnTriggerExit must keep the same order, or it would
    // search the wrong list.
    if (Collectable* pickup = object.GetInParents<Collectable>()) {
        if (pickup->IsReadyToCollect() && !Contains(_collectableList, *pickup)) {
            _collectableList.emplace_back(pickup);
            pickup->EnableOutline();
        }
    } else if (MiniGame* station = object.GetInParents<MiniGame>()) {
        // Several colliders under one station each raise an entry; only the first lights it.
        if (!Contains(_miniGameList, *station)) {
            _miniGameList.emplace_back(station);
            station->EnableOutline();
        }
    } else if (Interactable* interactable = object.GetInParents<Interactable>()) {
        if (!Contains(_interactableList, *interactable)) {
            _interactableList.emplace_back(interactable);
            interactable->EnableOutline();
        }
    }
}

void OutlinesHandler::OnTriggerExit(Collider& other) {
    Object& object = other.Owner();
    if (Collectable* pickup = object.GetInParents<Collectable>()) {
        if (pickup->IsReadyToCollect() && Remove(_collectableList, *pickup)) pickup->DisableOutline();
    } else if (MiniGame* station = object.GetInParents<MiniGame>()) {
        if (Remove(_miniGameList, *station)) station->DisableOutline();
    } else if (Interactable* interactable = object.GetInParents<Interactable>()) {
        if (Remove(_interactableList, *interactable)) interactable->DisableOutline();
    }
}

} // namespace sequora

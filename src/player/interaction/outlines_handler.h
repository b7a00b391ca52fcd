#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace engine {
class SphereCollider;
}

namespace sequora {

class Collectable;
class Interactable;
class MiniGame;
struct SaveData;

/// Lights up the stations, interactables and ready pickups near the player, through a ball that grows anew from
/// nothing after every load so that it catches what stands around the spawn point.
class OutlinesHandler final : public engine::Behaviour {
public:
    static constexpr float GrowDelay = 0.5f;
    static constexpr float GrowSeconds = 0.5f;

    static OutlinesHandler& Build(engine::Object& object, float radius);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void InitializeCollider();

    engine::Handle<engine::SphereCollider> _collider;
    float _targetRadius = 0;
    std::vector<engine::Handle<MiniGame>> _miniGameList;
    std::vector<engine::Handle<Collectable>> _collectableList;
    std::vector<engine::Handle<Interactable>> _interactableList;
    engine::RoutineHandle _colliderScaleRoutine;
};

} // namespace sequora

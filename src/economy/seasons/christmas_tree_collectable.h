#pragma once

#include "economy/collectables/pickup.h"
#include "economy/seasons/season_save_data.h"

namespace engine {
class Animator;
class BoxCollider;
class RigidBody;
} // namespace engine

namespace sequora {

class GiftBoxAnimationHandler;

/// Today's present under the Christmas tree: money, sprays, syringes or a unit of a short camp supply. Taking it
/// throws its lid off, and the next day brings another.
class ChristmasTreeCollectable final : public Pickup {
public:
    /// A camp supply came from the tree.
    static inline engine::Event<> OnBuyCampResource;

    /// On an object at the tree's foot.
    static ChristmasTreeCollectable& Build(engine::Object& object);

    void Set(ChristmasTreeGiftTypes type, int amount);
    ChristmasTreeGiftTypes Type() const { return _type; }
    int Amount() const { return _amount; }
    /// "Christmas gift | Money x 120$"
    std::string GetCollectableName() const override;
    /// The lid is put back on as well.
    void Activate() override;

private:
    void AddToResources() override;
    void PutLidOn();

    ChristmasTreeGiftTypes _type = ChristmasTreeGiftTypes::SoftCurrency;
    int _amount = 0;
    engine::Handle<engine::Object> _model;
    engine::Handle<engine::Object> _lid;
    engine::Handle<engine::RigidBody> _lidBody;
    engine::Handle<engine::BoxCollider> _lidCollider;
    engine::Handle<engine::Animator> _opening;
    engine::Vec3 _lidRestPosition{0};
};

} // namespace sequora

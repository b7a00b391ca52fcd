#pragma once

#include "player/interaction/interactable.h"

namespace engine {
class RigidBody;
}

namespace sequora {

enum class NPCClothesTypes;

/// A hat, glasses or a mask that the player can knock off its wearer.
class ClothesInteractable final : public Interactable {
public:
    static inline engine::Event<ClothesInteractable&> OnTakeOffClothes;

    /// `object` already holds the piece's model; the box, in the object's space, is what is looked at and what falls.
    /// `nameCode` is the key of the text under the crosshair, such as "Cursor_Hat".
    static ClothesInteractable& Build(engine::Object& object, NPCClothesTypes type, std::string nameCode,
                                      engine::Vec3 size, engine::Vec3 center);

    ClothesInteractable() : Interactable(InteractableTypes::Clothes) {}

    std::string GetCursorText() const override;
    /// A piece can be knocked off only while it is worn.
    InteractionTypes GetInteractionType() const override {
        return _isWeared ? InteractionTypes::TakeOff : InteractionTypes::Empty;
    }
    void Interact() override;
    /// It comes off by itself, as its wearer falls.
    void AutoTakeOff();

    NPCClothesTypes ClothesType() const { return _clotheType; }
    bool IsWeared() const { return _isWeared; }
    bool IsAutoTakeOff() const { return _isAutoTakeOff; }

private:
    void TakeOff();
    void DelayedDestroy();

    NPCClothesTypes _clotheType{};
    std::string _nameCode;
    engine::Handle<engine::RigidBody> _rigidbody;
    /// The speed with which it flies off; sideways in either direction.
    engine::Vec3 _force{0.9f, 2.2f, 0.9f};
    float _delayToDestroy = 5;

    bool _isWeared = true;
    bool _isAutoTakeOff = false;
};

} // namespace sequora

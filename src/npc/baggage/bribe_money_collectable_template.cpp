#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "npc/baggage/bribe_money_collectable.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {
namespace {

/// The box by which the banknotes are looked at: larger than the bundle, so that a hand held out is easy to hit.
constexpr Vec3 LookSize{0.2f, 0.12f, 0.2f};

} // namespace

BribeMoneyCollectable& BribeMoneyCollectable::Build(Object& object) {
    Object& model = object.AddChild("Model");
    AddModel(model, "props/baggage/banknotes");
    auto& money = object.Add<BribeMoneyCollectable>();
    money._outline = model.Add<Outline>(Color::Hex(0xF2C230));
    money._collider = AddLookVolume(object, Layers::Collectable, LookSize);
    money._collectSound = AudioClip("inspection/bribe_take");
    return money;
}

} // namespace sequora

/*
 * Builds bundles of banknotes on top of Pickup and pays their amount when they are collected.
 * Build makes one that lies still and has its amount; BuildThrown makes one with a body and an
 * amount of 0, so SetAmount must follow before it is taken.
 */
#include "economy/collectables/money_collectable.h"

#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_system.h"

using namespace engine;

namespace sequora {

namespace {

/// A bundle of banknotes, 0.16 by 0.07 m and 3 cm thick.
Pickup::Look Banknotes() {
    // The look box is far wider than the bundle, 0.4 m against 0.16 m, and reaches from 5 cm below
    // the origin to 15 cm above it.
    return {.Model = "props/fight/money_bundle",
            .LookSize = {0.4f, 0.2f, 0.35f},
            .LookCenter = {0, 0.05f, 0},
            .ModelEuler = {0, 20, 0},
            .CollectSound = "ui/collect_money",
            .Name = "Pickup_Money"};
}

} // namespace

MoneyCollectable& MoneyCollectable::Build(Object& object, int amount) {
    auto& money = object.Add<MoneyCollectable>();
    money.SetUp(object, Banknotes());
    money._amount = amount;
    return money;
}

MoneyCollectable& MoneyCollectable::BuildThrown(Object& object, float mass) {
    auto& money = object.Add<MoneyCollectable>();
    Pickup::Look look = Banknotes();
    // Lying flat in its body, which tumbles.
    look.ModelEuler = {};
    look.LookSize = {0.29f, 0.22f, 0.22f};
    // Half of the 3 cm body height, which centres the look box on the solid.
    look.LookCenter = {0, 0.015f, 0};
    // A set mass makes SetUp add the solid and a kinematic body, which waits for EnableRigidbody
    // before it falls.
    look.Mass = mass;
    look.BodySize = {0.16f, 0.03f, 0.072f};
    money.SetUp(object, look);
    return money;
}

void MoneyCollectable::Start() {
    // Money is takeable from its first frame.
    Activate();
    EnableActiveState();
}

std::string MoneyCollectable::GetCollectableName() const {
    return Format("{0} {1}$", Pickup::GetCollectableName(), _amount);
}

void MoneyCollectable::AddCurrency() const {
    SaveSystem::Resources().AddCurrency(_amount, ResourceTypes::SoftCurrency);
}

} // namespace sequora

#include "economy/collectables/money_collectable.h"

#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/save_system.h"

using namespace engine;

namespace sequora {

MoneyCollectable& MoneyCollectable::Build(Object& object, int amount) {
    auto& money = object.Add<MoneyCollectable>();
    money.SetUp(object, {.Model = "props/fight/money_bundle",
                         .LookSize = {0.4f, 0.2f, 0.35f},
                         .LookCenter = {0, 0.05f, 0},
                         .ModelEuler = {0, 20, 0},
                         .CollectSound = "ui/collect_money",
                         .Name = "Pickup_Money"});
    money._amount = amount;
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

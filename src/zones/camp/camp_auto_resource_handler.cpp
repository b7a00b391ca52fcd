/*
 * Refills the camp's stores from the player's wallet when the sleep mini-game starts, and shows a
 * supply officer while that mode is on in the save data. Loading a save, buying the mode and each
 * new day decide whether and where the officer stands. The refill reads the same saved flag, so it
 * does not depend on the officer being shown.
 */
#include "zones/camp/camp_auto_resource_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/day_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/stations/mini_game.h"
#include "zones/camp/camp_resource_house.h"

using namespace engine;

namespace sequora {
namespace {

// Log lines for one kind of store; an empty Stock or Trying means that the line is not written.
struct StoreLog {
    std::string_view Stock;
    std::string_view Trying;
    std::string_view Bought;
};

StoreLog LogOf(CampResourceTypes type) {
    switch (type) {
    case CampResourceTypes::Aid:
        return {"Склад медикаментов {0} / {1}", "Пробуем купить {0} медикаментов", "Купили единицу медикаментов"};
    case CampResourceTypes::Food: return {"Склад еды {0} / {1}", "Пробуем купить {0} еды", "Купили единицу еды"};
    case CampResourceTypes::Water: break;
    }
    // Water logs its purchases only, without the stock and attempt lines.
    return {{}, {}, "Купили единицу воды"};
}

} // namespace

void CampAutoResourceHandler::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &CampAutoResourceHandler::OnLoadSave);
    Listen(MiniGame::OnStartMiniGame, &CampAutoResourceHandler::OnStartMiniGame);
    Listen(IAP::OnBuyCampAutoResources, &CampAutoResourceHandler::ActivateContainer);
    // A new day draws another spot, and possibly the same one again.
    Listen(DayManager::OnNewDay, [this](int) {
        if (SaveSystem::Data().IAP.AutoResourceCampMode) ActivateContainer();
    });
}

void CampAutoResourceHandler::OnLoadSave(SaveData& data) {
    if (data.IAP.AutoResourceCampMode)
        ActivateContainer();
    else
        _container->SetActive(false);
}

bool CampAutoResourceHandler::IsOfficerShown() const { return _container->IsActiveSelf(); }

void CampAutoResourceHandler::ActivateContainer() {
    _container->SetActive(true);
    // With no spots the officer is still shown, where he already stands.
    if (_points.empty()) return;
    const int number = Random().Range(0, static_cast<int>(_points.size()));
    // Once shown: hiding the officer puts his animator back to its defaults.
    _animator->SetTrigger(_triggerKey);
    // One number picks both the idle and the spot, so the order of the spots must match the
    // numbering of the animator's idles.
    _animator->SetInteger(_idleKey, number);
    const Object& spot = *_points[number];
    Object& figure = _animator->Owner();
    figure.SetPosition(spot.Position());
    figure.SetRotation(spot.Rotation());
}

void CampAutoResourceHandler::OnStartMiniGame(MiniGames type) {
    if (type == MiniGames::Sleep) Refill(SaveSystem::Data());
}

void CampAutoResourceHandler::Refill(SaveData& data) {
    const bool isOn = data.IAP.AutoResourceCampMode;
    log::Info("Лагерный автоматизатор проверяет, активен ли он?{}", isOn ? "True" : "False");
    if (!isOn) return;
    log::Info("Пробуем пополнить все лагерные ресурсы");
    for (const CampHouseResourceSettingsSO* store : _stores) {
        const CampResourceTypes type = store->Type;
        const StoreLog lines = LogOf(type);
        const int amount = data.Camp.GetResource(type);
        const int capacity = store->StockSize(data.Camp.GetResourceLevel(type));
        // A stock of 7 with a capacity of 10 gives 3 units to buy. A full store gives 0 and an
        // overfull one a negative number, and the loop then does not run.
        const int shortfall = capacity - amount;
        if (!lines.Stock.empty()) log::Info("{}", Format(lines.Stock, amount, capacity));
        if (!lines.Trying.empty()) log::Info("{}", Format(lines.Trying, shortfall));
        for (int unit = 0; unit < shortfall; ++unit) {
            // Units are paid for one by one, so a wallet that covers 2 of 3 still adds 2. The
            // break leaves this store only; the next one may have a price that the wallet can
            // still meet.
            if (!data.Resources.TryToRemoveCurrency(store->ResourcePrice)) break;
            data.Camp.AddResource(type, 1);
            log::Info("{}", lines.Bought);
        }
    }
    // Not reached when the mode is off, because of the early return above.
    OnBuyCampResource.Raise();
}

} // namespace sequora

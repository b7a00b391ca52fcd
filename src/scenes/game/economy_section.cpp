#include "scenes/game/sections.h"

#include "economy/collectables/collectable_settings.h"
#include "economy/collectables/openable_pickups.h"
#include "economy/collectables/supply_crate.h"
#include "economy/daily/daily_reward_system.h"
#include "economy/daily/daily_reward_window.h"
#include "economy/levels/level_up_window.h"
#include "economy/levels/player_level_panel.h"
#include "economy/levels/player_level_system.h"
#include "economy/notices/new_day_events_handler.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/core/enum.h"

namespace sequora {

void BuildEconomySection(GameScene& scene) {
    NewDayEventsHandler::Build(scene.Add(Section::Economy, "NewDayEventsHandler"), UnlockDaysSettings::Load().Unlocks);

    // The money overlay comes first, so that it hears a buy press before any shop window does.
    CurrencyShopUI::Build(scene.Add(Section::Economy, "CurrencyShopUI"));
    ShopStation::Build(scene.AddAt(Section::Economy, "ToolsShop", "ShopTools"), ShopTypes::Tools,
                       scene.Anchor("ShopToolsSign"));
    ShopStation::Build(scene.AddAt(Section::Economy, "ConsumablesShop", "ShopConsumables"), ShopTypes::Consumables,
                       scene.Anchor("ShopConsumablesSign"));
    CurrencyShopStation::Build(scene.AddAt(Section::Economy, "CurrencyShop", "ShopCurrency"),
                               scene.Anchor("ShopCurrencySign"));

    PlayerLevelSystem::Build(scene.Add(Section::Economy, "PlayerLevelSystem"));
    PlayerLevelPanel::Build(scene.Add(Section::Economy, "PlayerLevelPanel"));
    LevelUpWindow::Build(scene.Add(Section::Economy, "LevelUpWindow"));
    SkillsWindow::Build(scene.Add(Section::Economy, "SkillsWindow"));

    DailyRewardSystem::Build(scene.Add(Section::Economy, "DailyRewardSystem"));
    DailyRewardWindow::Build(scene.Add(Section::Economy, "DailyRewardWindow"));

    // The tools and the pistol wait in their places for their days.
    const CollectableSettingsSO& pickups = CollectableSettingsSO::Load();
    for (const OpenableToolSO& tool : pickups.Tools)
        CollectableOpenableTool::Build(
            scene.AddAt(Section::Economy, std::string(engine::EnumName(tool.ToolType)) + "Pickup", tool.Look.Place),
            tool);
    CollectableOpenableWeapon::Build(scene.AddAt(Section::Economy, "PistolPickup", pickups.Weapon.Look.Place),
                                     pickups.Weapon);
    for (const SupplyCrateSO& crate : pickups.SupplyCrates)
        SupplyCrate::Build(scene.AddAt(Section::Economy, "SupplyCrate" + crate.Key, crate.Place), crate);
}

} // namespace sequora

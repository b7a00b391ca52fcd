/*
 * Sets up what the player earns, buys and finds: shops, levels, daily rewards, pickups, crates and
 * the season's hunt. Most pieces are independent, but the currency overlay and the tools shop are
 * kept by reference, because the offer buttons and the shop button are built on them. Pickups and
 * crates come from settings, which name the place of each, so adding one is a matter of data.
 */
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
#include "economy/seasons/christmas_tree_collectable.h"
#include "economy/seasons/season_event_handler.h"
#include "economy/seasons/season_panels.h"
#include "economy/seasons/season_targets.h"
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/core/enum.h"
#include "engine/render/add_model.h"

namespace sequora {
namespace {

/// Where the gift lies, before the tree.
constexpr engine::Vec3 TreeGiftPosition{0.15f, 0, 0.95f};
constexpr engine::Vec3 TreeGiftEuler{0, 25, 0};

/// The season's hunt: its targets at the yard's target anchors, and at Christmas the tree with its gift.
void BuildSeason(GameScene& scene) {
    // Without a season nothing of the hunt is built, neither targets nor counter nor prize window,
    // so other code must not count on finding them.
    const SeasonTypes season = SeasonSettings::Load().Season;
    if (season == SeasonTypes::None) return;
    const auto anchors = scene.Anchors("SeasonTarget");
    // The target's own name is numbered by its index, while its place is the name of the anchor at
    // that index. The index is not checked here; both loops below stop short of anchors.size().
    const auto targetAt = [&](std::size_t number) -> engine::Object& {
        return scene.AddAt(Section::Economy, "SeasonTarget" + std::to_string(number), anchors[number]->Name());
    };
    if (season == SeasonTypes::Christmas) {
        // The tree has to come before its gift, which hangs below it and so stands and turns with
        // it.
        engine::Object& tree = scene.AddAt(Section::Economy, "ChristmasTree", "SeasonTree");
        AddModel(tree, "props/season/christmas_tree");
        ChristmasTreeCollectable& gift =
            ChristmasTreeCollectable::Build(tree.AddChild("TreeGift", TreeGiftPosition, TreeGiftEuler));
        std::vector<engine::Handle<ChristmasDestroyableObject>> targets;
        // The targets are gathered before the handler is built, because it takes over the finished
        // list. Without anchors the list is empty and the handler is still built.
        for (std::size_t number = 0; number < anchors.size(); ++number)
            targets.emplace_back(ChristmasDestroyableObject::Build(targetAt(number)));
        ChristmasEventHandler::Build(scene.Add(Section::Economy, "ChristmasEventHandler"), std::move(targets), gift);
    } else {
        // Whatever is neither None nor Christmas lands here, so a further season would get the
        // Halloween targets until it has a branch of its own.
        std::vector<engine::Handle<HalloweenDestroyableObject>> targets;
        for (std::size_t number = 0; number < anchors.size(); ++number)
            targets.emplace_back(HalloweenDestroyableObject::Build(targetAt(number)));
        HalloweenEventHandler::Build(scene.Add(Section::Economy, "HalloweenEventHandler"), std::move(targets));
    }
    // Both panels are told the season, which is why they serve either branch.
    SeasonCounterPanel::Build(scene.Add(Section::Economy, "SeasonCounterPanel"), season);
    SeasonPrizeWindow::Build(scene.Add(Section::Economy, "SeasonPrizeWindow"), season);
}

} // namespace

void BuildEconomySection(GameScene& scene) {
    NewDayEventsHandler::Build(scene.Add(Section::Economy, "NewDayEventsHandler"),
                               UnlockDaysSettings::Load().Arrivals());

    // The money overlay comes first, so that it hears a buy press before any shop window does.
    CurrencyShopUI& overlay = CurrencyShopUI::Build(scene.Add(Section::Economy, "CurrencyShopUI"));
    // Kept by reference for the shop button below, which opens onto this station; the consumables
    // shop is needed by nothing further down.
    ShopStation& toolsShop = ShopStation::Build(scene.AddAt(Section::Economy, "ToolsShop", "ShopTools"),
                                                ShopTypes::Tools, scene.Anchor("ShopToolsSign"));
    ShopStation::Build(scene.AddAt(Section::Economy, "ConsumablesShop", "ShopConsumables"), ShopTypes::Consumables,
                       scene.Anchor("ShopConsumablesSign"));
    // The currency shop has a station class of its own and so takes no shop type.
    CurrencyShopStation::Build(scene.AddAt(Section::Economy, "CurrencyShop", "ShopCurrency"),
                               scene.Anchor("ShopCurrencySign"));

    // From anywhere, while the publisher allows it.
    ShopButton::Build(scene.Add(Section::Economy, "ShopButton"), toolsShop);
    // These need the overlay itself and not a station, so the overlay has to exist by now.
    ShopOfferButtons::Build(scene.Add(Section::Economy, "ShopOfferButtons"), overlay);

    PlayerLevelSystem::Build(scene.Add(Section::Economy, "PlayerLevelSystem"));
    PlayerLevelPanel::Build(scene.Add(Section::Economy, "PlayerLevelPanel"));
    LevelUpWindow::Build(scene.Add(Section::Economy, "LevelUpWindow"));
    SkillsWindow::Build(scene.Add(Section::Economy, "SkillsWindow"));

    DailyRewardSystem::Build(scene.Add(Section::Economy, "DailyRewardSystem"));
    DailyRewardWindow::Build(scene.Add(Section::Economy, "DailyRewardWindow"));

    // The tools and the pistol wait in their places for their days.
    const CollectableSettingsSO& pickups = CollectableSettingsSO::Load();
    // The object is named after the tool's enum value with Pickup behind it, so two entries for
    // the same tool would share a name.
    for (const OpenableToolSO& tool : pickups.Tools)
        CollectableOpenableTool::Build(
            scene.AddAt(Section::Economy, std::string(engine::EnumName(tool.ToolType)) + "Pickup", tool.Look.Place),
            tool);
    CollectableOpenableWeapon::Build(scene.AddAt(Section::Economy, "PistolPickup", pickups.Weapon.Look.Place),
                                     pickups.Weapon);
    // Crates have no enum to be named by, so the key from the settings tells their objects apart.
    for (const SupplyCrateSO& crate : pickups.SupplyCrates)
        SupplyCrate::Build(scene.AddAt(Section::Economy, "SupplyCrate" + crate.Key, crate.Place), crate);

    BuildSeason(scene);
}

} // namespace sequora

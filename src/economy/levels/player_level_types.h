#pragma once

namespace sequora {

/// What the player did. Only Collect, Rewarded, BuyTool, UpgradeTool and ConsumePlant happen at the post.
enum class PlayerActionTypes {
    Dig,
    Explode,
    ThrowLamp,
    OpenPortal,
    Collect,
    OpenChest,
    PlaceBone,
    UpgradeDecor,
    Rewarded,
    BuyTool,
    UpgradeTool,
    RefillEnergy,
    RefillDrill,
    RefillHoover,
    OpenGift,
    OpenSafe,
    OpenPiggy,
    UseSoda,
    PourPlant,
    ConsumePlant,
};

/// What a level gives. Only the two currencies give the player anything at the post.
enum class PlayerLevelRewardTypes { SoftCurrency, HardCurrency, Lamp, Bomb, Soda, RestoreEnergy, ChestKey };

} // namespace sequora

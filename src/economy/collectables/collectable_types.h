/*
 * Labels for pickups; Pickup::SetUp picks the outline colour by rarity.
 */
#pragma once

namespace sequora {

enum class CollectableTypes { Tool, SpecialOffer, NativeIAP, Baggage, RewardedWeapon, Money, BossReward };

// Default stays first, since a value-initialised rarity becomes the first entry.
enum class CollectableRarity { Default, Rare, Epic, Legendary };

} // namespace sequora

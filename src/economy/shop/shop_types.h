#pragma once

namespace sequora {

/// Each name is part of the text key "Shop_Category_{0}_Desc".
enum class ShopCategories { Scanners, Thermometers, Stethoscopes, Weapons, Sprays, Syringes, Vaccines, Money = 8 };

/// The shop's three counters.
enum class ShopTypes { Tools, Consumables, Currency };

/// What a good stands for beyond its category.
enum class GoodTypes {
    None,
    GameCurrency, ///< A money pack: it adds soft currency.
};

/// The size and template of a good's card.
enum class ShopPanelSizes { Small, Default, Big };

} // namespace sequora

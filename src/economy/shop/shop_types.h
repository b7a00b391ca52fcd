#pragma once

namespace sequora {

/// Each name is part of the text key "Shop_Category_{0}_Desc".
enum class ShopCategories { Scanners, Thermometers, Stethoscopes, Weapons, Sprays, Syringes, Vaccines, Money = 8 };

/// The shop's three counters.
enum class ShopTypes { Tools, Consumables, Currency };

} // namespace sequora

#pragma once

#include "economy/shop/shop_types.h"
#include "engine/core/fields.h"

#include <array>

namespace sequora {

/// The models of one kind of tool or weapon, by model number. A number out of range means the nearest slot.
struct ShopCategoryData {
    static constexpr int MaxLimit = 16;
    static constexpr int NoModel = -1;

    std::array<bool, MaxLimit> IsOpen{};
    std::array<int, MaxLimit> Levels{};
    /// The model in hand.
    int ChoosenModel = NoModel;
    ENGINE_FIELDS(IsOpen, Levels, ChoosenModel)

    bool GetIsOpenForModel(int modelNumber) const;
    void SetIsOpenForModel(int modelNumber, bool status);
    int GetModelLevel(int modelNumber) const;
    bool IsModelOnMax(int modelNumber) const;
    /// With none chosen, the basic model's.
    int GetChoosenModelLevel() const { return GetModelLevel(ChoosenModel); }
};

/// The stock of one kind of consumable, by model number.
struct ShopConsumableData {
    static constexpr int MaxLimit = 16;

    std::array<int, MaxLimit> Amounts{};
    ENGINE_FIELDS(Amounts)

    int GetCount(int number) const;
    void Add(int number, int count) { Amounts.at(number) += count; }
    /// Stops at 0.
    void Use(int number, int count);
    /// The slot of the `number`-th model in stock, counting from 0; slot 0 if there are not so many.
    int GetOrderedNotEmptyNumber(int number) const;
};

/// The player's inventory of tools, weapons and consumables.
struct ShopData {
    ShopCategoryData Scanners;
    ShopCategoryData UVLamps;
    /// A weapon's model number is its WeaponTypes value.
    ShopCategoryData Weapons;
    ShopCategoryData Thermometers;
    ShopCategoryData Stethoscopes;
    ShopConsumableData Sprays;
    ShopConsumableData Syringes;
    ShopConsumableData Vaccines;
    int FreeUpgradesCoupon = 0;
    ENGINE_FIELDS(Scanners, UVLamps, Weapons, Thermometers, Stethoscopes, Sprays, Syringes, Vaccines,
                  FreeUpgradesCoupon)

    /// Null unless the category is one of tools or weapons.
    ShopCategoryData* GetData(ShopCategories category);
    /// Null unless the category is one of consumables.
    ShopConsumableData* GetConsumableData(ShopCategories category);

    // Each does nothing for a category of the other kind.
    void AddConsumable(ShopCategories category, int modelNumber, int count);
    void OpenGood(ShopCategories category, int modelNumber);
    /// The caller minds the highest level.
    void UpgradeGood(ShopCategories category, int modelNumber);

    bool HasFreeUpgradeCoupon() const { return FreeUpgradesCoupon > 0; }
    void SpendCoupon();
};

} // namespace sequora

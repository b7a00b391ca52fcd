/*
 * Reads and changes the player's stock of tools, weapons and consumables as it lies in the save.
 * ShopData picks the record for a category, and its changing methods pass over a category that has
 * none of the right kind. Tool and weapon lookups clamp the model number, while adding or using a
 * consumable checks it and throws.
 */
#include "economy/shop/shop_data.h"

#include "engine/core/lists.h"
#include "foundation/global_constants.h"

namespace sequora {

using engine::ClampedAt;

// Clamping makes NoModel, -1, read slot 0 and 20 read slot 15.
bool ShopCategoryData::GetIsOpenForModel(int modelNumber) const { return ClampedAt(IsOpen, modelNumber); }

// A number out of range writes to the nearest slot, so 20 opens model 15.
void ShopCategoryData::SetIsOpenForModel(int modelNumber, bool status) { ClampedAt(IsOpen, modelNumber) = status; }

int ShopCategoryData::GetModelLevel(int modelNumber) const { return ClampedAt(Levels, modelNumber); }

bool ShopCategoryData::IsModelOnMax(int modelNumber) const {
    return GetModelLevel(modelNumber) >= GlobalConstants::NewToolsMaxUpgradeLevel;
}

int ShopConsumableData::GetCount(int number) const { return ClampedAt(Amounts, number); }

// Using 5 of 3 leaves 0. Unlike GetCount, at() throws for a number outside 0 to 15.
void ShopConsumableData::Use(int number, int count) { Amounts.at(number) = std::max(Amounts.at(number) - count, 0); }

int ShopConsumableData::GetOrderedNotEmptyNumber(int number) const {
    int passed = 0;
    // Only filled slots advance the count, as the left test guards the increment. With amounts 0,
    // 4, 0, 2, number 0 gives slot 1, number 1 gives slot 3, and number 2 falls through to 0.
    for (int slot = 0; slot < MaxLimit; ++slot)
        if (Amounts[slot] != 0 && passed++ == number) return slot;
    return 0;
}

ShopCategoryData* ShopData::GetData(ShopCategories category) {
    switch (category) {
    case ShopCategories::Scanners: return &Scanners;
    case ShopCategories::Thermometers: return &Thermometers;
    case ShopCategories::Stethoscopes: return &Stethoscopes;
    case ShopCategories::Weapons: return &Weapons;
    // Consumables and Money end here. UVLamps has no category, so it is reached only through its
    // field.
    default: return nullptr;
    }
}

ShopConsumableData* ShopData::GetConsumableData(ShopCategories category) {
    switch (category) {
    case ShopCategories::Sprays: return &Sprays;
    case ShopCategories::Syringes: return &Syringes;
    case ShopCategories::Vaccines: return &Vaccines;
    default: return nullptr;
    }
}

void ShopData::AddConsumable(ShopCategories category, int modelNumber, int count) {
    if (ShopConsumableData* stock = GetConsumableData(category)) stock->Add(modelNumber, count);
}

void ShopData::OpenGood(ShopCategories category, int modelNumber) {
    if (ShopCategoryData* models = GetData(category)) models->SetIsOpenForModel(modelNumber, true);
}

void ShopData::UpgradeGood(ShopCategories category, int modelNumber) {
    if (ShopCategoryData* models = GetData(category)) ++ClampedAt(models->Levels, modelNumber);
}

void ShopData::SpendCoupon() { FreeUpgradesCoupon = std::max(FreeUpgradesCoupon - 1, 0); }

} // namespace sequora

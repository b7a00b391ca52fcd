#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"
#include "monetization/shop_product_names.h"
#include "zones/destruction/destroy_ragdoll_zone_data.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// One machine of the pit, and how the player comes to own it.
struct DestroyZoneOptionData {
    DestroyRagdollMechanismTypes Type = DestroyRagdollMechanismTypes::Vises;
    /// What a new game starts with is the saved record's own; this only documents it.
    bool IsOpenFromStart = false;
    /// Unlocked by one rewarded ad.
    bool IsRewarded = false;
    /// Unlocked by a store purchase of IAP, at Price dollars.
    bool IsIAP = false;
    ShopProductNames IAP = ShopProductNames::AcidTank;
    int Price = 0;
    ENGINE_FIELDS(Type, IsOpenFromStart, IsRewarded, IsIAP, IAP, Price)

    /// "DestroyZone_UI_Shredder", in the player's language.
    std::string GetName() const;
    bool IsNotOpenFromStart() const { return !IsOpenFromStart; }
    bool IsNotRewarded() const { return !IsOpenFromStart && !IsRewarded; }
};

/// settings/zones/destroy_npc_zone.json: when the pit opens, what a corpse pays, and its machines.
struct DestroyNPCZoneSettingsSO {
    /// Up to and including this day number corpses vanish overnight; from it on they wait for the pit.
    int DayToOpenDestroyNPC = 4;
    CurrencyData Reward;
    /// By mechanism number.
    std::vector<DestroyZoneOptionData> Options;
    ENGINE_FIELDS(DayToOpenDestroyNPC, Reward, Options)

    static const DestroyNPCZoneSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora

#pragma once

#include "combat/weapon_types.h"
#include "economy/collectables/collectable_types.h"
#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "npc/baggage/baggage_types.h"
#include "player/tools/tool_types.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct CollectableRarityColors {
    CollectableRarity Rarity{};
    engine::Color Color;
    ENGINE_FIELDS(Rarity, Color)
};

struct CollectableBaggageColors {
    BaggageTypes Type{};
    engine::Color Color;
    ENGINE_FIELDS(Type, Color)
};

/// How a pickup lies in the level.
struct PickupPlacement {
    std::string Place; ///< The level's anchor.
    std::string Model;
    engine::Vec3 Position{0}; ///< Of the model, over the anchor.
    engine::Vec3 Euler{0};
    engine::Vec3 LookSize{0.3f, 0.2f, 0.3f};
    CollectableRarity Rarity{};
    std::string Name; ///< A text key.
    ENGINE_FIELDS(Place, Model, Position, Euler, LookSize, Rarity, Name)
};

/// A tool that lies in the world from its day on, until its kind is open.
struct OpenableToolSO {
    ToolTypes ToolType{};
    PickupPlacement Look;
    ENGINE_FIELDS(ToolType, Look)
};

/// The weapon that lies in the world from its day on, until it is owned.
struct OpenableWeaponSO {
    WeaponTypes WeaponType = WeaponTypes::Pistol_Default;
    PickupPlacement Look;
    ENGINE_FIELDS(WeaponType, Look)
};

/// A supply crate and the money in it.
struct SupplyCrateSO {
    std::string Key;   ///< Names it in the saved record; never changes once shipped.
    std::string Place; ///< The level's anchor.
    int Amount = 0;
    ENGINE_FIELDS(Key, Place, Amount)
};

/// settings/economy/pickups.json: the rarity colours, the shrink of a taken pickup, and what lies where. The days
/// on which the tools and the pistol come are those of economy/unlocks.json, which the night's notices count to.
struct CollectableSettingsSO {
    float UnscaleDuration = 0.3f;
    std::vector<CollectableRarityColors> RarityColors;
    /// The outline of an item of a searched bag, by what it is.
    std::vector<CollectableBaggageColors> BaggageColors;
    std::vector<OpenableToolSO> Tools;
    OpenableWeaponSO Weapon;
    std::vector<SupplyCrateSO> SupplyCrates;
    ENGINE_FIELDS(UnscaleDuration, RarityColors, BaggageColors, Tools, Weapon, SupplyCrates)

    static const CollectableSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    /// Opaque white for a rarity that has no colour.
    engine::Color GetColor(CollectableRarity rarity) const;
    /// Opaque white for a kind of baggage that has no colour.
    engine::Color GetColor(BaggageTypes type) const;
};

/// The stored day, from 0, on which a tool kind's pickup comes; -1 for a kind that comes on no day of its own.
int DayToOpen(ToolTypes type);
/// The stored day on which the pistol comes.
int DayToOpenPistol();

} // namespace sequora

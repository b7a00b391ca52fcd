#pragma once

#include "engine/core/fields.h"

#include <vector>

namespace sequora {

/// A seasonal hunt for breakable targets.
struct SeasonSaveData {
    /// Whether each of the event's targets still stands.
    std::vector<bool> LifeStatuses;
    /// The prize has been claimed.
    bool IsEventComplete = false;
    ENGINE_FIELDS(LifeStatuses, IsEventComplete)
};

struct HalloweenSaveData : SeasonSaveData {};

enum class ChristmasTreeGiftTypes { SoftCurrency, Spray, Syringe, Food, Aid, Water };

/// The hunt, and today's gift under the tree.
struct ChristmasSaveData : SeasonSaveData {
    ChristmasTreeGiftTypes GiftType = ChristmasTreeGiftTypes::SoftCurrency;
    int Amount = 0;
    bool IsTreeGiftCollected = false;
    ENGINE_FIELDS(LifeStatuses, IsEventComplete, GiftType, Amount, IsTreeGiftCollected)
};

} // namespace sequora

#pragma once

#include "economy/seasons/season_save_data.h"
#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class JsonIn;
class RandomSource;
} // namespace engine

namespace sequora {

/// Which hunt the post holds; the game checks no calendar, so the season is whatever this says.
enum class SeasonTypes { None, Christmas, Halloween };

/// One row of the tree gift's table: a kind, its weight, and its amounts.
struct ChristmasTreeGiftReward {
    ChristmasTreeGiftTypes Type = ChristmasTreeGiftTypes::SoftCurrency;
    float Chance = 1;
    /// Money is drawn from the first up to the second, in tens; every other kind gives the first.
    std::array<int, 2> Range{0, 0};
    ENGINE_FIELDS(Type, Chance, Range)

    bool IsCampReward() const;
    int GetRandomAmount(engine::RandomSource& random) const;
};

/// What the Christmas hunt pays and what lies under its tree.
struct ChristmasEventSettings {
    std::vector<ChristmasTreeGiftReward> TreeGifts;
    CurrencyData QuestReward = CurrencyData::Soft(1000);
    /// How likely a hat of the queue is the Christmas hat while the season is Christmas.
    float ChristmasHatChance = 0.05f;
    ENGINE_FIELDS(TreeGifts, QuestReward, ChristmasHatChance)

    /// A row whose kind is allowed, drawn by weight; the first row if none turns up in 100 attempts.
    const ChristmasTreeGiftReward& GetRandomReward(engine::RandomSource& random, bool isCampOpen, bool hasPlaceForFood,
                                                   bool hasPlaceForAid, bool hasPlaceForWater, bool isSprayOpen,
                                                   bool isSyringeOpen) const;
};

/// settings/economy/seasons.json: the season in the scene, and what each hunt pays.
struct SeasonSettings {
    SeasonTypes Season = SeasonTypes::None;
    ChristmasEventSettings Christmas;
    /// The Halloween prize.
    CurrencyData HalloweenReward = CurrencyData::Soft(1000);
    /// Sprays and syringes, each, in either prize.
    int ConsumableRewardAmount = 3;
    /// Seconds that the hunt's counter stays up after a target breaks.
    float CounterHideDuration = 3;
    ENGINE_FIELDS(Season, Christmas, HalloweenReward, ConsumableRewardAmount, CounterHideDuration)

    static const SeasonSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// The chance of the Christmas hat in the queue: set only in the Christmas season.
std::optional<float> SeasonalHatChance();

} // namespace sequora

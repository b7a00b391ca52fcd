/*
 * Loads and checks the season's settings and draws the tree gift from them. GetRandomReward picks
 * a row by weight, filtered through IsAllowed, and the row's GetRandomAmount can then size the
 * gift. Check requires a table that the draw can work with, above all one that is not empty, since
 * the fallback returns the first row.
 */
#include "economy/seasons/season_settings.h"

#include "engine/core/random.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"

#include <cmath>

using namespace engine;

namespace sequora {
namespace {

// Bounds the redraws, so that a table whose rows are all refused still ends with an answer.
constexpr int Attempts = 100;

// Camp goods need both an open camp and room for that kind; money is never refused.
bool IsAllowed(ChristmasTreeGiftTypes type, bool isCampOpen, bool hasPlaceForFood, bool hasPlaceForAid,
               bool hasPlaceForWater, bool isSprayOpen, bool isSyringeOpen) {
    switch (type) {
    case ChristmasTreeGiftTypes::SoftCurrency: return true;
    case ChristmasTreeGiftTypes::Spray: return isSprayOpen;
    case ChristmasTreeGiftTypes::Syringe: return isSyringeOpen;
    case ChristmasTreeGiftTypes::Food: return isCampOpen && hasPlaceForFood;
    case ChristmasTreeGiftTypes::Aid: return isCampOpen && hasPlaceForAid;
    case ChristmasTreeGiftTypes::Water: return isCampOpen && hasPlaceForWater;
    }
    return false;
}

} // namespace

bool ChristmasTreeGiftReward::IsCampReward() const {
    return Type == ChristmasTreeGiftTypes::Food || Type == ChristmasTreeGiftTypes::Aid ||
           Type == ChristmasTreeGiftTypes::Water;
}

int ChristmasTreeGiftReward::GetRandomAmount(RandomSource& random) const {
    if (Type != ChristmasTreeGiftTypes::SoftCurrency) return Range[0];
    // In whole tens, halves to the even ten: 25 gives 20, 35 gives 40.
    const int drawn = Range[1] > Range[0] ? random.Range(Range[0], Range[1]) : Range[0];
    // Dividing by 10.0 keeps the fraction to round: 37 gives 3.7, then 4, then 40.
    return static_cast<int>(std::nearbyint(drawn / 10.0)) * 10;
}

// The result refers into TreeGifts, so it is good only while that vector is left unchanged.
const ChristmasTreeGiftReward& ChristmasEventSettings::GetRandomReward(RandomSource& random, bool isCampOpen,
                                                                       bool hasPlaceForFood, bool hasPlaceForAid,
                                                                       bool hasPlaceForWater, bool isSprayOpen,
                                                                       bool isSyringeOpen) const {
    // With money at 0.5, spray at 0.3 and food at 0.2, a draw of 0.6 is reached at spray, where
    // the sum is 0.8. If spray is closed, food takes its place; if food is refused too, the loop
    // draws again. A refused row's share thus goes to the next allowed row below it, so the order
    // of the table matters.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const float drawn = random.Value();
        float sum = 0;
        bool isReached = false;
        // Once the sum reaches the draw, the first allowed row from there on is given.
        for (const ChristmasTreeGiftReward& row : TreeGifts) {
            sum += row.Chance;
            isReached = isReached || sum >= drawn;
            if (isReached && IsAllowed(row.Type, isCampOpen, hasPlaceForFood, hasPlaceForAid, hasPlaceForWater,
                                       isSprayOpen, isSyringeOpen))
                return row;
        }
    }
    // Given even if its kind is not allowed.
    return TreeGifts.front();
}

const SeasonSettings& SeasonSettings::Load() { return LoadSettings<SeasonSettings>("economy/seasons"); }

void SeasonSettings::Check(const JsonIn& in) const {
    in.Require(!Christmas.TreeGifts.empty(), "Christmas", "needs at least one tree gift");
    for (const ChristmasTreeGiftReward& row : Christmas.TreeGifts) {
        in.Require(row.Chance >= 0, "Christmas", "a tree gift's chance must not be negative");
        in.Require(row.Range[0] >= 0 && row.Range[1] >= row.Range[0], "Christmas",
                   "a tree gift's range must run upwards from 0 or more");
    }
    in.Require(Christmas.ChristmasHatChance >= 0 && Christmas.ChristmasHatChance < 1, "Christmas",
               "the hat chance must lie in [0, 1)");
    in.Require(Christmas.QuestReward.Amount > 0 && HalloweenReward.Amount > 0, "HalloweenReward",
               "both prizes must pay something");
    in.Require(ConsumableRewardAmount >= 0, "ConsumableRewardAmount", "must not be negative");
    in.Require(CounterHideDuration > 0, "CounterHideDuration", "must be positive");
}

std::optional<float> SeasonalHatChance() {
    const SeasonSettings& settings = SeasonSettings::Load();
    // An empty result means that it is not Christmas, which differs from a chance of 0 in the
    // settings.
    if (settings.Season != SeasonTypes::Christmas) return std::nullopt;
    return settings.Christmas.ChristmasHatChance;
}

} // namespace sequora

#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "foundation/money/day_result_types.h"

#include <vector>

namespace sequora {

/// One row of the day's results. It holds the bare amount, whatever the currency was.
template <class Kind> struct ResourceData {
    Kind Type{};
    int Amount = 0;
    ENGINE_FIELDS(Amount, Type)

    bool operator==(const ResourceData&) const = default;
};
using ProfitData = ResourceData<ProfitTypes>;
using LossData = ResourceData<LossesTypes>;

/// What was earned, lost and decided since the sleep screen last listed it, in the order in which it happened.
struct DayResultsSaveData {
    static constexpr int RightDecision = 1;
    static constexpr int WrongDecision = -1;

    static inline engine::Event<const std::vector<int>&> OnChangeComboLine;

    std::vector<ProfitData> Profits;
    std::vector<LossData> Losses;
    /// RightDecision or WrongDecision for each inspection.
    std::vector<int> ComboLine;
    ENGINE_FIELDS(Profits, Losses, ComboLine)

    void AddProfit(ProfitTypes type, int amount) { Profits.push_back({type, amount}); }
    void AddLoss(LossesTypes type, int amount) { Losses.push_back({type, amount}); }
    void AddComboValue(bool isCorrect);
    /// An empty line counts as perfect.
    bool IsNotPerfectCombo() const;
    void Clear() { *this = {}; }
};

} // namespace sequora

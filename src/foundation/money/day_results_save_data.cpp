/*
 * Appends each decision to the combo line, announces the grown line, and searches it for a wrong
 * entry.
 */
#include "foundation/money/day_results_save_data.h"

#include <algorithm>

namespace sequora {

void DayResultsSaveData::AddComboValue(bool isCorrect) {
    ComboLine.push_back(isCorrect ? RightDecision : WrongDecision);
    OnChangeComboLine.Raise(ComboLine);
}

bool DayResultsSaveData::IsNotPerfectCombo() const {
    return std::ranges::any_of(ComboLine, [](int entry) { return entry != RightDecision; });
}

} // namespace sequora

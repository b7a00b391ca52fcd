#pragma once

#include "engine/core/fields.h"
#include "foundation/money/currency_data.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/inspection_feedback.json. Times are in seconds.
struct InspectionFeedbackSettings {
    /// How long the verdict stays before it fades out.
    float ShowTime = 1.6f;
    /// From a decision to its verdict, and from a perfect line to its bonus.
    float DelayToShowFeedback = 2;
    /// The bonus for a day whose line fills without a wrong decision.
    CurrencyData ComboReward = CurrencyData::Soft(100);
    ENGINE_FIELDS(ShowTime, DelayToShowFeedback, ComboReward)

    static const InspectionFeedbackSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora

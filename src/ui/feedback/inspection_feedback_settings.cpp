/*
 * Loads the verdict's timings and the perfect day's reward, and checks them: the show time and the
 * reward must be above 0, while a delay of 0 is allowed.
 */
#include "ui/feedback/inspection_feedback_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const InspectionFeedbackSettings& InspectionFeedbackSettings::Load() {
    return engine::LoadSettings<InspectionFeedbackSettings>("ui/inspection_feedback");
}

void InspectionFeedbackSettings::Check(const engine::JsonIn& in) const {
    in.Require(ShowTime > 0, "ShowTime", "must be above 0");
    in.Require(DelayToShowFeedback >= 0, "DelayToShowFeedback", "must be at least 0");
    in.Require(ComboReward.Amount > 0, "ComboReward", "must pay something");
}

} // namespace sequora

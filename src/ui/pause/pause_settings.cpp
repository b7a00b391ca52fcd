/*
 * Loads the pause menu's link settings and checks that the page addresses and the parts of the
 * feedback mail can be used as they stand.
 */
#include "ui/pause/pause_settings.h"

#include "engine/storage/settings.h"

namespace sequora {
namespace {

bool IsWebAddress(const std::string& address) {
    return address.empty() || address.starts_with("https://") || address.starts_with("http://");
}

} // namespace

const PauseSettings& PauseSettings::Load() { return engine::LoadSettings<PauseSettings>("ui/pause"); }

void PauseSettings::Check(const engine::JsonIn& in) const {
    in.Require(IsWebAddress(PrivacyAddress), "PrivacyAddress", "must be a web address or empty");
    in.Require(IsWebAddress(TermsAddress), "TermsAddress", "must be a web address or empty");
    // FeedbackMail puts the recipient into the mailto address unescaped, so a "?" or "&" in it
    // would be read as part of the query.
    in.Require(FeedbackAddress.find_first_of(" ?&") == std::string::npos, "FeedbackAddress",
               "must be a plain mail address");
    in.Require(!FeedbackSubjectKey.empty() && !FeedbackBodyKey.empty(), "FeedbackSubjectKey",
               "the feedback mail needs its text keys");
}

} // namespace sequora

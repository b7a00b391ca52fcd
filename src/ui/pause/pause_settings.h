#pragma once

#include "engine/core/fields.h"

#include <string>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/pause.json: where the pause menu's links lead. An empty address hides nothing, but opens nothing.
struct PauseSettings {
    std::string PrivacyAddress;
    std::string TermsAddress;
    /// The feedback mail's recipient, and the text keys of its subject and body.
    std::string FeedbackAddress;
    std::string FeedbackSubjectKey = "Pause_FeedbackSubject";
    std::string FeedbackBodyKey = "Pause_FeedbackBody";
    /// Whether the subscription is offered where the game is published.
    bool IsSubscriptionOffered = true;
    ENGINE_FIELDS(PrivacyAddress, TermsAddress, FeedbackAddress, FeedbackSubjectKey, FeedbackBodyKey,
                  IsSubscriptionOffered)

    static const PauseSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora

#pragma once

#include "engine/core/fields.h"
#include "ui/tutorial/tutorial_state_setting.h"

#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/ui/tutorial.json: the tutorial's steps, one record for each step and in the steps' order.
struct TutorialSettings {
    std::vector<TutorialStateSetting> Steps;
    ENGINE_FIELDS(Steps)

    static const TutorialSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora

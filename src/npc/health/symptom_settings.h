#pragma once

#include "engine/core/fields.h"
#include "npc/health/symptom_types.h"
#include "player/tools/tool_types.h"

#include <string>
#include <vector>

namespace sequora {

/// The catalogue's entry for one kind of symptom.
struct SymptomSettings {
    SymptomTypes Type{};
    SymptomDangerTypes Danger = SymptomDangerTypes::Suspicious;
    /// The key of its name.
    std::string Localization;
    /// The pictures that its mark may have. None for what colours the skin or the eyes, or cannot be seen.
    std::vector<std::string> Templates;
    /// It can be looked at only with RequiredTool in hand.
    bool IsRequireActiveTool = false;
    ToolTypes RequiredTool = ToolTypes::Scanner;
    /// It shows only under ultraviolet light, or once it has been sprayed.
    bool IsRequireUVMode = false;
    /// Only its tool's measurement finds it; looking does not.
    bool IsMeasured = false;
    /// Once found it gets out of the way of its neighbours.
    bool IsShrinkColliderOnDetected = false;
    float ShrinkCoefficient = 0.5f;
    ENGINE_FIELDS(Type, Danger, Localization, Templates, IsRequireActiveTool, RequiredTool, IsRequireUVMode, IsMeasured,
                  IsShrinkColliderOnDetected, ShrinkCoefficient)

    const std::string& GetLocalization() const;
};

} // namespace sequora

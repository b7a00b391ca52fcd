#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "player/interaction/cursor_icon_types.h"

#include <string>
#include <vector>

namespace engine {
class JsonIn;
}

namespace sequora {

struct CursorImageData {
    CursorIconTypes Type = CursorIconTypes::Empty;
    std::string Icon;
    /// Units of the 1280 x 720 canvas.
    engine::Vec2 Size{12, 12};
    float Alpha = 1;
    ENGINE_FIELDS(Type, Icon, Size, Alpha)
};

/// settings/player/cursor.json: the crosshair's look for each icon, in the order of the icons.
struct CursorSettingsSO {
    std::vector<CursorImageData> Data;
    /// Seconds over which the crosshair takes a new size and transparency.
    float ChangeCursorSizeDuration = 0.5f;
    ENGINE_FIELDS(Data, ChangeCursorSizeDuration)

    static const CursorSettingsSO& Load();
    void Check(const engine::JsonIn& in) const;

    const std::string& GetIcon(CursorIconTypes type) const { return Data[static_cast<int>(type)].Icon; }
    engine::Vec2 GetSize(CursorIconTypes type) const { return Data[static_cast<int>(type)].Size; }
    float GetAlpha(CursorIconTypes type) const { return Data[static_cast<int>(type)].Alpha; }
};

} // namespace sequora

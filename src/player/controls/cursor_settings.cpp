/*
 * Loads the crosshair's settings and checks that their list has one usable entry for each cursor
 * icon.
 */
#include "player/controls/cursor_settings.h"

#include "engine/core/enum.h"
#include "engine/storage/settings.h"

namespace sequora {

const CursorSettingsSO& CursorSettingsSO::Load() { return engine::LoadSettings<CursorSettingsSO>("player/cursor"); }

void CursorSettingsSO::Check(const engine::JsonIn& in) const {
    // Checked together with the order below, this makes a type's value its place in the list: the
    // entry at index 2 must have the type whose value is 2.
    in.Require(std::ssize(Data) == engine::EnumCount<CursorIconTypes>, "Data", "must hold one entry for each icon");
    for (int index = 0; index < std::ssize(Data); ++index) {
        in.Require(Data[index].Type == static_cast<CursorIconTypes>(index), "Data", "must list the icons in order");
        in.Require(!Data[index].Icon.empty(), "Data", "must give every icon a sprite");
    }
    in.Require(ChangeCursorSizeDuration >= 0, "ChangeCursorSizeDuration", "must not be negative");
}

} // namespace sequora

#pragma once

#include "engine/core/fields.h"
#include "foundation/global_constants.h"

#include <string>

namespace sequora {

enum class NPCClothesTypes { Hat, Glasses, Mask };

/// One clothes slot of an NPC.
struct NPCClothesData {
    /// An index into the body's pieces for this slot.
    int Number = GlobalConstants::NO_CLOTHES;
    bool IsWeared = false;
    ENGINE_FIELDS(Number, IsWeared)

    static NPCClothesData Wearing(int number) { return {number, true}; }

    bool HasItem() const { return Number >= 0; }
    void TakeOff() { *this = {}; }
};

/// What an NPC looks like: its body and what it wears.
struct NPCViewSaveData {
    /// The key of the body's settings.
    std::string MeshViewKey;
    NPCClothesData Hat;
    NPCClothesData Glasses;
    NPCClothesData Mask;
    ENGINE_FIELDS(MeshViewKey, Hat, Glasses, Mask)

    bool HasHat() const { return Hat.HasItem(); }
    bool HasGlasses() const { return Glasses.HasItem(); }
    bool HasMask() const { return Mask.HasItem(); }
};

} // namespace sequora

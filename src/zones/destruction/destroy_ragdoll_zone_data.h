#pragma once

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/lists.h"

#include <array>

namespace sequora {

/// The value is the mechanism's number.
enum class DestroyRagdollMechanismTypes { Vises, Shredder, AcidTank, Furnace };

/// Which of the destruction zone's mechanisms are unlocked, and which one is installed.
struct DestroyRagdollZoneData {
    /// With the number of the mechanism chosen.
    static inline engine::Event<int> OnUpdateModel;

    /// By mechanism number.
    std::array<bool, 4> Open{true, false, false, false};
    int ChoosenModel = 0;
    ENGINE_FIELDS(Open, ChoosenModel)

    bool IsOpen(int type) const { return engine::ClampedAt(Open, type); }
    void OpenType(int type) { Open.at(type) = true; }
    void Choose(int number) {
        ChoosenModel = number;
        OnUpdateModel.Raise(number);
    }
};

} // namespace sequora

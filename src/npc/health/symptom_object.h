#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

struct SymptomSettings;

/// A symptom on a body or an item, which the player finds by looking at it.
class SymptomObject final : public engine::Behaviour {
public:
    /// The look timer starts on an unfound symptom.
    static inline engine::Event<> OnStartLooking;
    /// The look timer is abandoned.
    static inline engine::Event<> OnStopLooking;
    static inline engine::Event<SymptomObject&> OnSuccessDetection;

    const SymptomSettings& Symptom() const { return *_symptom; }

private:
    const SymptomSettings* _symptom = nullptr; ///< An entry of the catalogue, which outlives every scene.
};

} // namespace sequora

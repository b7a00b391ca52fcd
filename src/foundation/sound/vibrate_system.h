#pragma once

#include "foundation/singleton_behaviour.h"
#include "platform/taptic_types.h"

#include <limits>

namespace sequora {

/// Issues haptic pulses, never so close together that they would blur into a buzz.
class VibrateSystem final : public SingletonBehaviourDontDestroy<VibrateSystem> {
public:
    static VibrateSystem& Build(engine::Object& object) { return object.Add<VibrateSystem>(); }

    /// Does nothing while vibration is off. A request too soon after the last pulse is dropped, not delayed.
    void TryToTaptic(TapticTypes kind);

private:
    void OnEnable() override;

    // Seconds of real time.
    float _minTimeBwTaptic = 0.1f;
    double _lastTapticTime = std::numeric_limits<double>::lowest();
};

} // namespace sequora

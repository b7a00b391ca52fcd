#pragma once

#include "platform/haptics.h"

namespace platform {

/// A desktop has no motor, so each pulse is a debug line in the log.
class DesktopHaptics final : public Haptics {
public:
    void Pulse(TapticTypes kind) override;
};

} // namespace platform

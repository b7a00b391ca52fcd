#pragma once

#include "player/stations/mini_game.h"

namespace sequora {

enum class CantSleepReasonTypes {
    QueueNotEmpty,
    SomeoneInRecheckZone,
    SomeoneIsMoving,
    BossFight,
    ClearSequora,
    HordeBossFight,
};

/// The bed: it opens the sleep screen once the day's work is done, and otherwise says what is left.
class BedStation final : public MiniGame {
public:
    static inline engine::Event<> OnStartSleep;
    static inline engine::Event<CantSleepReasonTypes> OnCantSleep;
};

} // namespace sequora

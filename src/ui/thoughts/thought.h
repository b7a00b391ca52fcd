#pragma once

#include "foundation/bed_station.h"
#include "ui/thoughts/main_message.h"
#include "ui/thoughts/thought_types.h"

#include <optional>

namespace sequora {

class BaggageCollectable;
class NPC;

/// The player's thought line on the HUD: a short remark when the game refuses something or reports a result, shown
/// for a time that grows with its length. A remark that comes while one shows is dropped.
class Thought final : public MainMessage {
public:
    static Thought& Build(engine::Object& object);

    /// The remark of `type`, followed by `postfix`.
    void ShowThought(ThoughtTypes type, const std::string& postfix = {});
    void TryToShowMessage(const std::string& message);

    /// The remark for a refused sleep; ClearSequora has none, since the zone's own clearing says enough.
    static std::optional<ThoughtTypes> CantSleepThought(CantSleepReasonTypes reason);

private:
    void OnEnable() override;
    void OnConfiscate(BaggageCollectable& item);
    void OnChangeUVStaminaStatus(bool isUsable);
    void OnInjectNPC(NPC& npc);

    /// Seconds of game time per character of a remark.
    float _delayPerSymbol = 0.07f;
    /// The lamp's last reported state; true at each scene start, so that the first empty lamp is told.
    bool _lastUVStatus = true;
};

} // namespace sequora

#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"
#include "player/interaction/cursor_icon_types.h"

namespace sequora {

struct SaveData;

/// Base of everything that the player picks up.
class Collectable : public engine::Behaviour {
public:
    /// At the end of every collect sequence.
    static inline engine::Event<Collectable&> OnCollect;

    // What the player's vision and interaction button ask of a pickup.

    /// A pickup that is not ready is neither offered nor outlined.
    virtual bool IsReadyToCollect() const { return true; }
    /// An item of a searched bag: it is confiscated rather than collected.
    virtual bool IsBaggage() const { return false; }
    virtual CursorIconTypes GetCursorIconType() const { return CursorIconTypes::Active; }
    /// The icon of a pickup that pays only after a rewarded ad: a ticket's while the player holds skip-ad tickets.
    static CursorIconTypes AdIcon();
    virtual std::string GetCollectableName() const { return {}; }
    /// Shown on the interaction button, for a pickup that costs something.
    virtual std::string GetPriceText() const { return {}; }
    virtual void StartLooking() {}
    virtual void StopLooking() {}
    virtual void Collect() {}
    virtual void EnableOutline() {}
    virtual void DisableOutline() {}
    /// Reads what the pickup is today from the saved game, for an owner that sets its pickups up after a load.
    virtual void Initialize(SaveData& /*data*/) {}

    /// Empty for a pickup that is collected silently.
    const engine::AudioClip& CollectSound() const { return _collectSound; }

protected:
    engine::AudioClip _collectSound;
};

} // namespace sequora

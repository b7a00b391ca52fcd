#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

/// The pause menu: it stops game time and holds the player's switches.
class PauseUI final : public engine::Behaviour {
public:
    static inline engine::Event<> OnEnterPauseUI;
    static inline engine::Event<> OnExitPauseUI;

    // Each after the new value has been stored in Settings.
    static inline engine::Event<> OnChangeSound;
    static inline engine::Event<> OnChangeMusic;
    static inline engine::Event<> OnChangeSensitivity;
    /// With whether the movement pad follows the finger.
    static inline engine::Event<bool> OnChangeJoystick;
    static inline engine::Event<> OnQualityButtonClick;

    /// The player asks to be moved to a safe spot.
    static inline engine::Event<> OnPlayerStuck;
    static inline engine::Event<> OnRemoveAds;
    static inline engine::Event<> OnSubscriptionButtonClickEvent;
};

} // namespace sequora

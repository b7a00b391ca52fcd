#pragma once

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

#include <optional>

/// How a mouse and keys work controls that were made for fingers. On a phone none of this ever acts.
namespace engine {

/// While one of these is running, the mouse looks around (see Input::MouseLook) instead of pointing.
class MouseCapture final : public Behaviour {
public:
    /// Some capture is running, no panel frees the cursor, and the player has not freed it with Tab.
    static bool IsWanted();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

/// Gives the cursor back while it is running and its condition, if it has one, holds.
class FreeCursor final : public Behaviour {
public:
    explicit FreeCursor(std::function<bool()> isShown = {}) : _isShown(std::move(isShown)) {}

    bool IsFreeing() const { return IsRunning() && (!_isShown || _isShown()); }

private:
    void Awake() override;

    std::function<bool()> _isShown;
};

/// Holds a finger on a control for as long as a key is down, so that the key can do no more than a touch could.
class KeyBinding final : public Behaviour {
public:
    /// Where to touch, or nothing while the control is hidden, covered or locked.
    using Aim = std::function<std::optional<Vec2>()>;

    KeyBinding(Key key, Aim aim) : _key(key), _aim(std::move(aim)) {}

private:
    void Update() override;

    Key _key;
    Aim _aim;
};

} // namespace engine

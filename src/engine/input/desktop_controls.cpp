/*
 * Decides whether the mouse is captured, and lets keys act as fingers. Captures, panels and
 * touching keys sit in one module of the world, which the behaviours change and IsWanted reads. A
 * KeyBinding only presses its finger through Input; the module's Run lifts it once the key is no
 * longer held.
 */
#include "engine/input/desktop_controls.h"

#include <algorithm>

namespace engine {
namespace {

/// Key fingers are numbered from here, well clear of real ones.
constexpr int FirstKeyFinger = 1000;

int FingerOf(Key key) { return FirstKeyFinger + static_cast<int>(key); }

struct DesktopControls final : Module {
    int Captures = 0;
    bool IsFreedByPlayer = false;
    std::vector<Handle<FreeCursor>> Panels;
    /// Kept here and not in the binding, so that the finger lifts even if its control is gone.
    std::vector<Key> TouchingKeys;

    void Run(Phase phase) override {
        if (phase != Phase::Presentation) return;
        // Panels do not take themselves off the list, so handles whose panel is gone are dropped
        // here.
        std::erase_if(Panels, [](const Handle<FreeCursor>& panel) { return !panel; });
        std::erase_if(TouchingKeys, [](Key key) {
            if (Input::Current().IsHeld(key)) return false;
            Input::Current().LiftFinger(FingerOf(key));
            return true;
        });
    }
};

DesktopControls& Controls() { return World::Get<DesktopControls>(); }

} // namespace

bool MouseCapture::IsWanted() {
    const auto isFreeing = [](const Handle<FreeCursor>& panel) { return panel && panel->IsFreeing(); };
    return Controls().Captures > 0 && !Controls().IsFreedByPlayer && std::ranges::none_of(Controls().Panels, isFreeing);
}

void MouseCapture::OnEnable() {
    ++Controls().Captures;
    // A capture that starts anew takes the mouse even if the player had freed it from an earlier
    // one.
    Controls().IsFreedByPlayer = false;
}

void MouseCapture::OnDisable() { --Controls().Captures; }

void MouseCapture::Update() {
    const Input& input = Input::Current();
    bool& isFreed = Controls().IsFreedByPlayer;
    // Walking by keys captures the mouse again, but not while a finger is down, or a drag with the
    // free cursor would be cut off.
    if (input.WasPressed(Key::Tab))
        isFreed = !isFreed;
    else if (input.KeyDirection() != Vec2(0) && input.TouchCount() == 0)
        isFreed = false;
}

void FreeCursor::Awake() { Controls().Panels.emplace_back(this); }

void KeyBinding::Update() {
    std::vector<Key>& touching = Controls().TouchingKeys;
    // WasPressed holds for one frame only, so if the aim gives no point then, the key does nothing
    // until it is pressed again.
    if (!Input::Current().WasPressed(_key) || std::ranges::count(touching, _key) > 0) return;
    if (const std::optional<Vec2> point = _aim()) {
        Input::Current().PressFinger(FingerOf(_key), *point);
        touching.push_back(_key);
    }
}

} // namespace engine

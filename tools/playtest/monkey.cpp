/*
 * Plays at random with four fingers: one walks, one looks and two tap. Each finger keeps its own
 * countdown and takes one turn per frame, before the session runs that frame. They share one
 * random source, seeded from the session's seed and the current frame, so the order of their turns
 * and of their draws decides what a seed plays.
 */
#include "playtest/monkey.h"

#include "engine/canvas/inspection.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "playtest/session.h"
#include "ui/windows/confirmation_window.h"

#include <array>

using namespace engine;

namespace playtest {
namespace {

// Finds the one press that must not happen, the yes of the window that asks about quitting. Its
// other buttons may still be pressed.
bool WouldConfirmQuitting(Vec2 point) {
    const Object* target = canvas::PressTargetAt(point);
    const auto* window = target ? target->GetInParents<sequora::ConfirmationWindow>() : nullptr;
    return window && window->Type() == sequora::ConfirmationTypes::Exit && target->Name() == "YesButton";
}

/// Rests, presses something, perhaps drags, lets go, and begins again.
class MonkeyFinger {
public:
    enum class Habit { Walking, Looking, Tapping };

    MonkeyFinger(int finger, Habit habit) : _finger(finger), _habit(habit) {}

    void Act(RandomSource& random) {
        if (_isDown) Input::Current().MoveFinger(_finger, _point = glm::clamp(_point + _drift, {}, Screen::Size()));
        // With 5 frames left, four calls end here and the fifth lifts or presses. The count starts
        // at 0, so the very first call presses at once.
        if (--_framesLeft > 0) return;
        if (_isDown)
            Lift();
        else
            Press(random);
        // Rests are drawn the same way as presses. Four in five of a tapping finger's spells are
        // short; walking and looking fingers always draw from the long range.
        const bool isBrief = _habit == Habit::Tapping && random.Value() < 0.8f;
        _framesLeft = random.Range(2, isBrief ? 20 : 150);
    }

    void Lift() {
        Input::Current().LiftFinger(_finger);
        _isDown = false;
    }

private:
    void Press(RandomSource& random) {
        constexpr float FastestDrift = 6;
        _point = ChoosePoint(random);
        _drift = _habit == Habit::Tapping ? Vec2(0) : random.InsideUnitCircle() * FastestDrift;
        // Up and down goes at a quarter of the speed, at most 1.5 pixels a frame against 6
        // sideways.
        if (_habit == Habit::Looking) _drift.y /= 4;
        // A refused press leaves the finger up for the spell that Act draws next, after which a
        // new point is chosen.
        _isDown = !WouldConfirmQuitting(_point);
        if (_isDown) Input::Current().PressFinger(_finger, _point);
    }

    Vec2 ChoosePoint(RandomSource& random) const {
        const float height = random.Range(0.1f, 0.6f);
        // On a screen 1280 pixels wide, walking starts between 64 and 384 and looking between 640
        // and 1024.
        if (_habit == Habit::Walking) return Vec2(random.Range(0.05f, 0.3f), height) * Screen::Size();
        if (_habit == Habit::Looking) return Vec2(random.Range(0.5f, 0.8f), height) * Screen::Size();
        std::vector<canvas::Element> controls = canvas::VisibleElements();
        std::erase_if(controls, [](const canvas::Element& element) { return !element.IsControl; });
        // One press in ten goes anywhere on the screen, as do all of them while no control is
        // visible.
        if (!controls.empty() && random.Value() < 0.9f) return random.Pick(controls).ScreenArea.Center();
        return Vec2{random.Value(), random.Value()} * Screen::Size();
    }

    int _finger;
    Habit _habit;
    bool _isDown = false;
    int _framesLeft = 0;
    Vec2 _point;
    Vec2 _drift;
};

} // namespace

void PlayLikeAMonkey(Session& session, float seconds) {
    using enum MonkeyFinger::Habit;
    std::array fingers{MonkeyFinger(200, Walking), MonkeyFinger(201, Looking), MonkeyFinger(202, Tapping),
                       MonkeyFinger(203, Tapping)};
    RandomSource random(session.Options().Seed + Time::Frame());
    for (int frames = RoundToInt(seconds / Session::FrameTime); frames > 0; --frames) {
        for (MonkeyFinger& finger : fingers) finger.Act(random);
        session.Frame();
    }
    // No finger may stay down after the call, or it would go on acting during the script's next
    // lines. The wait lets the game see the releases.
    for (MonkeyFinger& finger : fingers) finger.Lift();
    session.Wait(2 * Session::FrameTime);
}

} // namespace playtest

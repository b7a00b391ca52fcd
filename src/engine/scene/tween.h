#pragma once

#include "engine/core/ease.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

#include <functional>
#include <memory>

namespace engine {

class Object;

namespace detail {
struct TweenState;
}

enum class LoopKind { Restart, Yoyo };

/// Names a timed change made by one of the starters in `tween`. It plays from the next tween phase, on game time
/// and with Ease::OutQuad unless told otherwise. It outlives its target's deactivation and ends quietly when the
/// target is destroyed. An empty or finished Tween ignores every call.
///
///     tween::Fade(*_panelGroup, 0, 0.2f).OnRealTime().OnComplete(*this, [this] { Close(); });
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    Tween OnRealTime() const;
    /// The call is dropped if `owner` has been destroyed by then, so it may capture `owner`.
    Tween OnComplete(const Tracked& owner, std::function<void()> call) const;

    // For a tween::Sequence. The sequence takes over the given tween, and its clock drives it.

    /// After everything added so far.
    Tween Append(const Tween& next) const;
    /// Together with what was appended last.
    Tween Join(const Tween& other) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(const Tracked& owner, std::function<void()> call) const;

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;
    /// Jumps to the end and runs the completion call. One that loops for ever just stops.
    void Complete() const;

private:
    std::weak_ptr<detail::TweenState> _state;
};

/// A tween's target is the first argument of its starter: the object for poses, otherwise the behaviour.
namespace tween {

/// Writes the value for an eased progress, which some eases take outside 0..1.
using Writer = std::function<void(float progress)>;

/// What every starter is made of. `begin` runs after any delay, reads the start value and returns the writer.
Tween Animate(const Tracked& target, float duration, std::function<Writer()> begin);

/// Stop, or finish at once, every tween of the target.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
bool IsTweening(const Tracked& target);

Tween Sequence(const Tracked& target);
Tween DelayedCall(const Tracked& owner, float seconds, std::function<void()> call);

/// Hands `write` the values from one end to the other.
template <class T, class Write> Tween Value(const Tracked& owner, T from, T to, float duration, Write write) {
    return Animate(owner, duration, [=]() -> Writer {
        return [=](float progress) { write(progress == 1 ? to : LerpUnclamped(from, to, progress)); };
    });
}

/// Any value with a getter and a setter: Property(image, &Image::Fill, &Image::SetFill, 1.0f, 0.5f).
template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T to, float duration) {
    return Animate(target, duration, [&target, get, set, to]() -> Writer {
        return [&target, set, to, from = T(std::invoke(get, target))](float progress) {
            std::invoke(set, target, progress == 1 ? to : LerpUnclamped(from, to, progress));
        };
    });
}

template <class Target> Tween Fade(Target& target, float alpha, float duration) {
    return Property(target, &Target::Alpha, &Target::SetAlpha, alpha, duration);
}
template <class Target> Tween Fill(Target& target, float amount, float duration) {
    return Property(target, &Target::Fill, &Target::SetFill, amount, duration);
}
template <class Target> Tween Volume(Target& target, float volume, float duration) {
    return Property(target, &Target::Volume, &Target::SetVolume, volume, duration);
}

Tween Move(Object& object, Vec3 position, float duration);
Tween LocalMove(Object& object, Vec3 position, float duration);
/// Moves along one local axis (0, 1 or 2) and leaves the others alone.
Tween LocalMoveAxis(Object& object, int axis, float position, float duration);
/// Moves in `jumps` arcs of the given height.
Tween Jump(Object& object, Vec3 position, float height, int jumps, float duration);
/// Rotations take the shortest way.
Tween Rotate(Object& object, Vec3 euler, float duration);
Tween LocalRotate(Object& object, Vec3 euler, float duration);
/// Turns about the object's own axes by the full angles given, also beyond 360.
Tween LocalSpin(Object& object, Vec3 angles, float duration);
Tween Scale(Object& object, Vec3 scale, float duration);
inline Tween Scale(Object& object, float scale, float duration) { return Scale(object, Vec3(scale), duration); }

/// A kick that swings back and forth and dies away, ending where it began.
struct Punch {
    Vec3 Strength;
    float Duration = 0.3f;
    int Vibrato = 10;     ///< Swings per second; there are at least two, out and back.
    float Elasticity = 1; ///< How far the swings go past the start, 0..1.
};
Tween PunchScale(Object& object, Punch punch);
Tween PunchPosition(Object& object, Punch punch);
Tween PunchRotation(Object& object, Punch punch);

} // namespace tween
} // namespace engine

/*
 * Plays timed changes: Animate leaves a shared TweenState with the world's TweenRunner and returns
 * a weak Tween for setting it up. In Phase::Tweens the runner adds the frame's time to Elapsed and
 * calls Seek, which picks the cycle, has Show write the value and runs the completion at the end.
 * A sequence is a state that seeks its children on its own clock, while the runner lets go of
 * them. States that are over or have lost their target are dropped after the pass.
 */
#include "engine/scene/tween.h"

#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

struct detail::TweenState {
    struct Child {
        float Start;
        std::shared_ptr<TweenState> State;
    };

    Handle<const Tracked> Target;
    float Duration = 0;
    std::function<tween::Writer()> Begin;
    // Made by the first Show and kept over all cycles, so each one starts from the same value.
    tween::Writer Write;
    Ease Easing = Ease::OutQuad;
    float Delay = 0;
    int Loops = 1;
    LoopKind Looping = LoopKind::Restart;
    bool IsOnRealTime = false;
    Handle<const Tracked> CompletionOwner;
    std::function<void()> Completion;
    std::vector<Child> Children;
    float LastAppendTime = 0;

    float Elapsed = 0;
    int Loop = 0;
    bool IsInSequence = false;
    bool IsOver = false;

    bool IsLive() const { return !IsOver && Target; }
    float Length() const { return Loops == Tween::Forever ? INFINITY : Delay + Duration * Loops; }

    // Takes the time since the tween began, delay included. With a Duration of 2, three loops and
    // no delay, 2.5 gives 1.25 cycles: loop 1 at progress 0.25, which Yoyo shows as 0.75.
    void Seek(float time) {
        if (!IsLive() || time < Delay) return;
        const bool isEnd = time >= Length();
        const float cycles = Duration > 0 ? (time - Delay) / Duration : 0;
        const int loop = isEnd ? Loops - 1 : static_cast<int>(cycles);
        // A frame may step over the end of a cycle, so the old one is shown complete, with its
        // children's calls, before they are rewound for the next.
        if (loop != std::exchange(Loop, loop)) {
            Show(1);
            for (const Child& child : Children) child.State->Rewind();
        }
        const float progress = isEnd ? 1 : cycles - loop;
        Show(Looping == LoopKind::Yoyo && loop % 2 == 1 ? 1 - progress : progress);
        // IsOver is set first, so a completion that calls Complete on its own tween does not run
        // twice.
        if (isEnd && !std::exchange(IsOver, true) && CompletionOwner) Completion();
    }

    void Show(float progress) {
        if (Begin && !Write) Write = Begin();
        if (Write) Write(Eased(Easing, progress));
        for (std::size_t index = 0; index < Children.size() && !IsOver; ++index) {
            // A copy, since a child's call may append to this sequence and move the list.
            const Child child = Children[index];
            // At progress 1 a child gets its exact Length, as rounding could leave it just short
            // of finishing.
            child.State->Seek(progress == 1 ? child.State->Length() : progress * Duration - child.Start);
        }
    }

    void Rewind() {
        IsOver = false;
        Loop = 0;
        for (const Child& child : Children) child.State->Rewind();
    }

    void Complete() {
        if (Loops != Tween::Forever) Seek(Length());
        IsOver = true;
    }

    void Insert(float start, const std::shared_ptr<TweenState>& child) {
        if (!child) return;
        child->IsInSequence = true;
        Children.push_back({start, child});
        // The child's length is taken now, so its delay and loops must be set before it is added.
        Duration = std::max(Duration, start + child->Length());
    }
};

namespace {

using detail::TweenState;

struct TweenRunner final : Module {
    std::vector<std::shared_ptr<TweenState>> Tweens;

    /// Visits those that exist now and play by themselves; `visit` may start more.
    template <class Visit> void ForEach(Visit visit) {
        // The count is fixed beforehand, so a tween started by a visit waits for the next pass.
        for (std::size_t index = 0, count = Tweens.size(); index < count; ++index) {
            TweenState& state = *Tweens[index];
            if (state.IsLive() && !state.IsInSequence) visit(state);
        }
    }

    void Run(Phase phase) override {
        if (phase != Phase::Tweens) return;
        ForEach([](TweenState& state) {
            state.Elapsed += state.IsOnRealTime ? Time::RealDelta() : Time::Delta();
            bool isSound = false;
            Guarded([&] {
                state.Seek(state.Elapsed);
                isSound = true;
            });
            // A tween that throws is ended, or it could fail again every frame.
            if (!isSound) state.IsOver = true;
        });
        std::erase_if(Tweens, [](const auto& state) { return !state->IsLive() || state->IsInSequence; });
    }
};

// Tweens inside a sequence are passed over; they follow the sequence, which is matched by its own
// target.
template <class Visit> void ForEachOf(const Tracked& target, Visit visit) {
    World::Get<TweenRunner>().ForEach([&](TweenState& state) {
        if (state.Target == &target) visit(state);
    });
}

} // namespace

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = _state.lock()) state->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto state = _state.lock()) state->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    if (const auto state = _state.lock()) {
        state->Loops = count == Forever ? Forever : std::max(count, 1);
        state->Looping = kind;
    }
    return *this;
}

Tween Tween::OnRealTime() const {
    if (const auto state = _state.lock()) state->IsOnRealTime = true;
    return *this;
}

Tween Tween::OnComplete(const Tracked& owner, std::function<void()> call) const {
    if (const auto state = _state.lock()) {
        state->CompletionOwner = owner;
        state->Completion = std::move(call);
    }
    return *this;
}

// Appending A of 1 second, then B, then joining C starts both B and C at 1.
Tween Tween::Append(const Tween& next) const {
    if (const auto state = _state.lock()) state->LastAppendTime = state->Duration;
    return Join(next);
}

Tween Tween::Join(const Tween& other) const {
    if (const auto state = _state.lock()) state->Insert(state->LastAppendTime, other._state.lock());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    if (const auto state = _state.lock()) {
        state->LastAppendTime = state->Duration;
        state->Duration += seconds;
    }
    return *this;
}

Tween Tween::AppendCallback(const Tracked& owner, std::function<void()> call) const {
    // An expired sequence must not start the call, which would then play by itself.
    return _state.expired() ? *this : Append(tween::DelayedCall(owner, 0, std::move(call)));
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

void Tween::Kill() const {
    if (const auto state = _state.lock()) state->IsOver = true;
}

void Tween::Complete() const {
    if (const auto state = _state.lock()) state->Complete();
}

Tween tween::Animate(const Tracked& target, float duration, std::function<Writer()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->Target = target;
    state->Duration = std::max(duration, 0.0f);
    state->Begin = std::move(begin);
    World::Get<TweenRunner>().Tweens.push_back(state);
    return Tween(state);
}

void tween::Kill(const Tracked& target) {
    ForEachOf(target, [](TweenState& state) { state.IsOver = true; });
}

void tween::Complete(const Tracked& target) {
    ForEachOf(target, [](TweenState& state) { state.Complete(); });
}

bool tween::IsTweening(const Tracked& target) {
    bool isTweening = false;
    ForEachOf(target, [&](TweenState&) { isTweening = true; });
    return isTweening;
}

Tween tween::Sequence(const Tracked& target) { return Animate(target, 0, nullptr); }

// The seconds are the duration, not a delay: nothing is written, and reaching the end makes the
// call.
Tween tween::DelayedCall(const Tracked& owner, float seconds, std::function<void()> call) {
    return Animate(owner, seconds, nullptr).OnComplete(owner, std::move(call));
}

} // namespace engine

#include "foundation/routines/delayed_call.h"

#include "engine/core/log.h"

namespace sequora {
namespace {

/// Lives in a routine's frame, so it ends when the routine does, also when that is stopped in its wait.
struct AbandonmentNotice {
    std::string Caller;
    bool HasActed = false;

    ~AbandonmentNotice() {
        if (!HasActed) engine::log::Info("{}{}action cant start", Caller, Caller.empty() ? "" : " ");
    }
};

} // namespace

engine::Routine VLQLibrary::DelayedCall(std::function<void()> action, float seconds) {
    return BehaviourDelayExtensions::DoAfterSeconds(std::move(action), seconds);
}

engine::Routine BehaviourDelayExtensions::DoAfterSeconds(std::function<void()> action, float seconds,
                                                         std::string nameOfClass) {
    AbandonmentNotice notice{std::move(nameOfClass)};
    co_await engine::Seconds(seconds);
    notice.HasActed = true;
    action();
}

} // namespace sequora

/*
 * Waits a few seconds after Start, asks the platform about an update, and starts an immediate one
 * when an answer arrives.
 */
#include "services/in_app_update.h"

#include "foundation/routines/delayed_call.h"
#include "platform/app_update.h"

namespace sequora {

void InAppUpdate::Start() {
    StartRoutine(VLQLibrary::DelayedCall([this] { CheckUpdate(); }, DelayBeforeCheckUpdate));
}

void InAppUpdate::CheckUpdate() {
    platform::AppUpdate& update = platform::AppUpdate::Current();
    if (!update.IsSupported()) return;
    update.RequestUpdateInfo(
        [self = engine::Handle<InAppUpdate>(*this)](bool isAnswered, const platform::AppUpdateInfo& info) {
            // The answer may come after this component is destroyed, hence the handle instead of a
            // bare pointer.
            if (!self || !isAnswered) return;
            self->_hasStartedUpdate = true;
            platform::AppUpdate::Current().StartImmediateUpdate(info, false, [] {});
        });
}

} // namespace sequora

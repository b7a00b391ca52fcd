/*
 * Waits and then sets a flag or a few properties on the target. Switches of whole objects go
 * through ChangeActiveState and those of single behaviours through EnableAfter; both rest on
 * ActAfter, which tests the handle once the wait is over. Where a routine takes an object but
 * needs its button or image, it looks for that part only after the delay, so a part added
 * meanwhile is found.
 */
#include "foundation/routines/delayed_switches.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "foundation/routines/animate.h"

namespace sequora::VLQLibrary {
namespace {

using detail::ActAfter;
using engine::Object;
using engine::Routine;

Routine EnableAfter(float delay, BehaviourHandle behaviour, bool isEnabled) {
    // The flag is captured by value because the lambda runs after this function has returned, when
    // a reference to the parameter would dangle.
    return ActAfter(delay, behaviour, [=](engine::Behaviour& target) { target.SetEnabled(isEnabled); });
}

} // namespace

Routine Activate(ObjectHandle object, float time) { return ChangeActiveState(object, time, true); }

Routine Deactivate(ObjectHandle object, float time) { return ChangeActiveState(object, time, false); }

Routine ChangeActiveState(ObjectHandle object, float time, bool state) {
    return ActAfter(time, object, [=](Object& target) { target.SetActive(state); });
}

// The handle is to a plain Behaviour, so nothing here depends on its being an image; the same
// holds for the other routines built on EnableAfter.
Routine DeactivateImage(BehaviourHandle image, float time) { return EnableAfter(time, image, false); }

Routine ChangeImageStatus(BehaviourHandle image, bool status, float delay) { return EnableAfter(delay, image, status); }

Routine GridLayourActivate(BehaviourHandle layout, float time, bool status) {
    return EnableAfter(time, layout, status);
}

Routine ActivateCollider(BehaviourHandle collider, float time, bool status) {
    return EnableAfter(time, collider, status);
}

Routine ChangeAudioSource(BehaviourHandle audio, float time, bool status) { return EnableAfter(time, audio, status); }

Routine ChangeRaycastImage(ImageHandle image, bool status, float delay) {
    // Only the blocking of input changes; the enabled state and the colour of the image are left
    // alone.
    return ActAfter(delay, image, [=](engine::Image& target) { target.SetBlocksInput(status); });
}

Routine SetInteractableButton(ObjectHandle button, float delay, bool status) {
    // The handle is to the object, so the button has to be looked up. An object without one is
    // left unchanged.
    return detail::ActOnPartAfter<engine::Button>(delay, button,
                                                  [=](engine::Button& target) { target.SetInteractable(status); });
}

Routine ActivateBuildingButton(ObjectHandle button, float delay) {
    return ActAfter(delay, button, [](Object& target) {
        // Each part is handled on its own, so an object with an image but no button still has its
        // fill and colour reset. A fill of 0.4, for instance, becomes 1.
        if (auto* control = target.Get<engine::Button>()) control->SetEnabled(true);
        if (auto* image = target.Get<engine::Image>()) {
            image->SetFill(1);
            image->SetColor(engine::Color::White());
        }
    });
}

} // namespace sequora::VLQLibrary

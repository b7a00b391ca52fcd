/*
 * Puts a grabber on an object and ties it to its vision, joint and settings.
 */
#include "player/carrying/carrying_settings.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/vision/vision.h"

namespace sequora {

RagdollGrabber& RagdollGrabber::Build(engine::Object& object, Vision& vision, engine::SpringJoint& carryPoint,
                                      const CarryingSettings& settings) {
    // A release fades this spring and then puts it back, so the next grab starts with the full
    // hold.
    carryPoint.SetSpring({settings.Spring, settings.Damper});
    auto& grabber = object.Add<RagdollGrabber>();
    // Only the address is kept, so the settings must outlive the grabber.
    grabber._settings = &settings;
    grabber._vision = vision;
    grabber._grabPointJoint = carryPoint;
    return grabber;
}

} // namespace sequora

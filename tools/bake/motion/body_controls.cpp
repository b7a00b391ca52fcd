/*
 * Connects control names to the fields of a body; testing a name and filling a body walk the same
 * list, so they cannot disagree.
 */
#include "bake/motion/body_controls.h"

namespace bake::motion {
namespace {

template <class Visit> void ForEachControl(BodyControls& body, Visit visit) {
    body.VisitFields(visit);
    // `hand` is visited as `hand.L` and `hand.R`. The joined name lives only during the call.
    for (const Side& side : BothSides)
        body.Sides[side.Index].VisitFields(
            [&](std::string_view name, Vec3& value) { visit(std::string(name).append(side.Suffix), value); });
}

} // namespace

bool IsBodyControl(std::string_view name) {
    BodyControls body;
    bool isKnown = false;
    ForEachControl(body, [&](std::string_view control, Vec3&) { isKnown |= control == name; });
    return isKnown;
}

BodyControls ToBodyControls(const Controls& controls) {
    BodyControls body;
    ForEachControl(body, [&](std::string_view name, Vec3& value) {
        if (const auto found = controls.find(name); found != controls.end()) value = found->second;
    });
    return body;
}

} // namespace bake::motion

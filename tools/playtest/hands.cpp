/*
 * Turns names and objects into touches on the game's input, letting the session run frames between
 * press and release. A name is looked up among the shown objects, a point is found where a press
 * would land on the object, and only then does a finger go down. Holds and taps lift their finger
 * themselves, while Press leaves it down for the caller to lift.
 */
#include "playtest/hands.h"

#include "engine/canvas/inspection.h"
#include "engine/canvas/rect.h"
#include "engine/input/input.h"
#include "playtest/failure.h"
#include "playtest/session.h"

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

/// Long enough for the press and the release to fall in frames of their own.
constexpr float TapTime = 2 * Session::FrameTime;

// The last part must be the object's own name, and the rest may match any ancestor, with others in
// between: "ShopUI/CloseButton" also finds ShopUI/Panel/CloseButton.
bool Matches(const Object& object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == path.npos) return object.Name() == path;
    if (object.Name() != path.substr(slash + 1)) return false;
    for (const Object* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        if (Matches(*ancestor, path.substr(0, slash))) return true;
    return false;
}

// An object without a Rect is not on a canvas, so being active is enough for it.
bool IsShown(const Object& object) { return object.Get<Rect>() ? canvas::IsShown(object) : object.IsActive(); }

void CollectShown(Object& object, std::string_view path, std::vector<Object*>& found) {
    // An inactive object hides its whole subtree, so the search stops here. One that merely fails
    // the test below still has its children searched.
    if (!object.IsActive()) return;
    if (Matches(object, path) && !object.IsDoomed() && IsShown(object)) found.push_back(&object);
    for (int index = 0; index < object.ChildCount(); ++index) CollectShown(object.Child(index), path, found);
}

std::vector<Object*> FindAllShown(std::string_view path) {
    std::vector<Object*> found;
    CollectShown(World::Current().SceneRoot(), path, found);
    CollectShown(World::Current().PersistentRoot(), path, found);
    return found;
}

// Several shown objects may share a name. This takes the first that a press can reach, which need
// not be the one that FindShown returns.
Object* FindReachable(std::string_view path) {
    for (Object* object : FindAllShown(path))
        if (ReachablePoint(*object)) return object;
    return nullptr;
}

Vec2 RequirePoint(const Object& object) {
    if (const auto point = ReachablePoint(object)) return *point;
    // Reached only to explain the failure: whatever lies at the middle is named as the cover,
    // unless it is part of the object itself.
    const Object* cover = canvas::HitTest(canvas::VisibleArea(object).Center());
    if (!cover || cover->IsWithin(object)) throw Failure("{} takes no touch", object.Name());
    throw Failure("{} is covered by {}/{}", object.Name(), cover->Parent()->Name(), cover->Name());
}

Vec2 RequirePoint(std::string_view name) {
    const Object* object = FindReachable(name);
    // Falls back to an object that is shown but out of reach, so that the failure can tell what
    // covers it instead of claiming that it is not shown.
    if (!object) object = FindShown(name);
    if (!object) throw Failure("{} is not shown", name);
    return RequirePoint(*object);
}

void HoldAt(Session& session, Vec2 point, float seconds) {
    Input::Current().PressFinger(finger::Tapping, point);
    // Even a hold of zero seconds lasts two frames, and the wait after the lift keeps the next
    // touch from running into this release.
    session.Wait(std::max(seconds, TapTime));
    Input::Current().LiftFinger(finger::Tapping);
    session.Wait(TapTime);
}

} // namespace

Object* FindShown(std::string_view name) {
    const std::vector<Object*> found = FindAllShown(name);
    return found.empty() ? nullptr : found.front();
}

std::optional<Vec2> ReachablePoint(const Object& object) {
    if (!object.Get<Rect>() || !canvas::IsShown(object) || !canvas::IsInteractable(object)) return std::nullopt;
    const Area area = canvas::VisibleArea(object);
    if (area.IsEmpty()) return std::nullopt;
    // The middle comes first, then four points nearer the corners, so an element that is partly
    // covered can still be pressed.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.3f, 0.3f), Vec2(0.7f, 0.3f), Vec2(0.3f, 0.7f), Vec2(0.7f, 0.7f)}) {
        const Object* target = canvas::PressTargetAt(area.PointAt(share));
        // Either may contain the other: asking for a label inside a button finds the button as the
        // target, and asking for a panel accepts a control within it.
        if (target && (target->IsWithin(object) || object.IsWithin(*target))) return area.PointAt(share);
    }
    return std::nullopt;
}

bool CanTap(std::string_view name) { return FindReachable(name) != nullptr; }

void Press(int finger, std::string_view name) { Input::Current().PressFinger(finger, RequirePoint(name)); }

void Hold(Session& session, std::string_view name, float seconds) { HoldAt(session, RequirePoint(name), seconds); }

void Tap(Session& session, std::string_view name) { Hold(session, name, TapTime); }

void Tap(Session& session, const Object& object) { HoldAt(session, RequirePoint(object), TapTime); }

bool TryToTap(Session& session, std::string_view name, float patience) {
    // Running out of patience gives false instead of a Failure. Once CanTap holds, no frame passes
    // before the tap looks for its point.
    if (!session.WaitUntil([name] { return CanTap(name); }, patience)) return false;
    Tap(session, name);
    return true;
}

void Swipe(Session& session, Vec2 from, Vec2 to, float seconds) {
    Input::Current().PressFinger(finger::Tapping, from);
    // At least one step, so that the shortest swipe still arrives. With 4 frames the finger goes
    // to 0.25, 0.5, 0.75 and then exactly to the end.
    const int frames = std::max(1, RoundToInt(seconds / Session::FrameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        // The frame runs before the move, so the game sees the press at the starting point first.
        session.Frame();
        Input::Current().MoveFinger(finger::Tapping, Lerp(from, to, static_cast<float>(frame) / frames));
    }
    Input::Current().LiftFinger(finger::Tapping);
    session.Wait(TapTime);
}

} // namespace playtest

#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string_view>

namespace engine {
class Object;
}

namespace playtest {

class Session;

/// The fingers of the scripted player. Every operation of the playtest tool that changes the game comes down to
/// these touches, or to the pads' own.
namespace finger {
inline constexpr int Tapping = 100;
inline constexpr int Moving = 101;
inline constexpr int Looking = 102;
inline constexpr int Holding = 103;
} // namespace finger

/// A shown object of that name, or null. "ShopUI/CloseButton" asks for one somewhere inside another.
engine::Object* FindShown(std::string_view name);

/// A point at which a press would reach the object; none if it is hidden, covered or locked.
std::optional<engine::Vec2> ReachablePoint(const engine::Object& object);
bool CanTap(std::string_view name);

/// These throw Failure if the element cannot be reached.
void Press(int finger, std::string_view name);
void Hold(Session& session, std::string_view name, float seconds);
void Tap(Session& session, std::string_view name);
void Tap(Session& session, const engine::Object& object);

/// Taps if it can be reached within `patience` seconds.
bool TryToTap(Session& session, std::string_view name, float patience = 0);

/// One finger from point to point, in screen pixels.
void Swipe(Session& session, engine::Vec2 from, engine::Vec2 to, float seconds);

} // namespace playtest

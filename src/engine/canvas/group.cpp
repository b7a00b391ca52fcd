/*
 * Registers a group with its object's rectangle, and shows or hides it by alpha and both switches
 * together.
 */
#include "engine/canvas/group.h"

#include "engine/canvas/rect.h"

namespace engine {

void Group::SetShown(bool isShown) {
    SetAlpha(isShown ? 1 : 0);
    SetTakesInput(isShown);
}

void Group::OnAttach() { Rect::Of(Owner())._group = this; }

} // namespace engine

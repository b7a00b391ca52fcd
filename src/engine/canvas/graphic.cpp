/*
 * Ties a graphic to the rectangle on its object, and requests a layout when that rectangle is auto
 * on either axis.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/rect.h"

namespace engine {

void Graphic::OnAttach() {
    _rect = &Rect::Of(Owner());
    _rect->_graphics.push_back(this);
    OnContentChanged();
}

void Graphic::OnContentChanged() {
    // Before OnAttach there is no rectangle to tell.
    if (_rect && (_rect->IsAuto(0) || _rect->IsAuto(1))) _rect->RequestLayout();
}

} // namespace engine

#pragma once

namespace engine {

class MeshRenderer;
class Object;

/// Makes the object an unseen ball 1 across that opens the stencil mask wherever it covers the screen, whatever
/// stands in front of it. It must be on a layer of the camera that draws what it reveals.
MeshRenderer& AddStencilMask(Object& object);

} // namespace engine

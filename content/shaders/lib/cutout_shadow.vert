// A cut-out casts the shape that its own surface shader gives it.
#include "lib/mesh.vert"

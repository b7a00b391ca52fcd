#pragma once

#include "bake/job.h"
#include "bake/kit/mesh.h"

namespace bake {

inline const fs::path FurnitureFolder = "/usr/share/sweethome3d/furniture";

struct FurnitureOrder {
    std::string Name; ///< The model's file name without ".obj", after "LIBRARY/" where two libraries share it.
    float Height = 0; ///< In metres; 0 keeps the catalogue's.
    std::size_t Triangles = 0;
};

struct FurniturePart {
    Mesh Shape;
    Vec3 Tint; ///< Muted to the game's palette. A texture gives only its average, which also removes brands.
};

/// A packaged model, simplified, standing on the origin and facing +Z: one part per material, the largest first.
std::vector<FurniturePart> ImportFurniture(const FurnitureOrder& order);

} // namespace bake

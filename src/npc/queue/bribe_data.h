#pragma once

namespace sequora {

/// What one place of the queue offers the player.
struct BribeData {
    bool HasBribe = false;
    int Amount = 0;
};

} // namespace sequora

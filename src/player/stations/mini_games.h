#pragma once

namespace sequora {

/// The kinds of station.
enum class MiniGames {
    Sell,
    Buy,
    Inspection,
    Sleep,
    CampResource,
    CampLiving,
    SequoraUpgrade,
    EnergyGenerator,
    Chest,
    DestroyCorpse,
    Lab,
    Dinosaur,
    Collection,
};

} // namespace sequora

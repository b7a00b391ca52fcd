#pragma once

#include "engine/core/layers.h"

namespace sequora {

/// What an object is to rays, cameras and contacts: `object.SetLayer(Layers::Interactable)`.
enum class Layers {
    Default,      ///< The solid, visible world: ground, buildings, props.
    UI,           ///< Screen canvases.
    HandTools,    ///< What the player holds; only the hands camera draws it, so it never clips into a wall.
    Player,       ///< The player's capsule.
    Character,    ///< The one upright capsule with which an NPC or a boss blocks the player and enters triggers.
    Body,         ///< Colliders on bones, living or limp: what the scanner, a grab and a shot find.
    Enemy,        ///< A horde zombie's hit volume.
    MiniGame,     ///< The volume that the player looks at to enter a station.
    Interactable, ///< Buttons, symptoms, clothes and whatever else is looked at and pressed.
    Collectable,  ///< Pickups.
    Baggage,      ///< A bag's items on the inspection table.
    Projectile,   ///< Arrows, rockets and grenades in flight.
    Debris,       ///< Loose pieces that only fall and roll: shells, shards, dropped hats.
    Barrier,      ///< Unseen walls that stop walkers but neither sight nor shots.
    Trigger,      ///< Zones that only notice who enters; no ray looks for them.
};

namespace LayerMasks {

/// What the crosshair rests on.
inline constexpr auto Surfaces = engine::LayerMask::Of(Layers::Default, Layers::Body, Layers::Enemy);
/// What stops a bullet, a blade or a laser.
inline constexpr auto Shots = Surfaces;
inline constexpr auto HandsCamera = engine::LayerMask::Of(Layers::HandTools);
inline constexpr auto WorldCamera = ~engine::LayerMask::Of(Layers::HandTools, Layers::UI);

} // namespace LayerMasks

/// Who is stopped by whom, for the current world; set once as the level is built. Everything meets everything but
/// this: the player walks through bodies, living or limp, since a person's upright capsule is what stands in the
/// way. So a corpse on a path traps nobody, and a carried body never shoves the one who carries it.
void SetLayerCollisions();

} // namespace sequora

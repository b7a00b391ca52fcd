#pragma once

#include "engine/physics/physics_scene.h"

#include <map>
#include <unordered_map>

namespace engine {

/// Keeps the pairs of a trigger and a collider that overlap, and tells both sides. Only pairs of which a side has
/// changed are tested again, so scenery that stands in a trigger costs next to nothing; and a side that has changed
/// looks only at what stands over the same few metres of ground, so that a crowd's moving bones do not each look at
/// the whole level.
class TriggerPairs {
public:
    explicit TriggerPairs(const PhysicsScene& scene) : _scene(scene) {}

    /// Works from the scene's fresh survey, and calls no game code.
    void Find();
    /// Exits first, then the rest, the oldest colliders first.
    void Report();

private:
    enum class State { Entered, Staying, Left };
    using Serials = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Handle<Collider> First;
        Handle<Collider> Second;
        State Now = State::Entered;
        /// Where each side's entry stood when last found, so that finding it again need not visit the collider.
        mutable std::uint32_t FirstIndex = 0;
        mutable std::uint32_t SecondIndex = 0;
        /// The engine::TreeVersion at which no behaviour on either side was found to hear a stay; 0 if one may.
        mutable std::uint64_t DeafSince = 0;
    };

    /// Indices into the scene's entries, by square of ground; those too wide for a few squares are looked at always.
    struct Grid {
        std::unordered_map<std::int64_t, std::vector<std::uint32_t>> Columns;
        std::vector<std::uint32_t> Wide;
        /// For bounds too wide to look up by square.
        std::vector<std::uint32_t> Every;
        /// In this fixed step.
        bool IsFilled = false;

        void Clear();
        void File(std::uint32_t index, const geometry::Extent& bounds);
    };

    void DoubtChangedPairs();
    /// Files each entry under the squares of ground that its bounds cover, in `_everything`, or each trigger, in
    /// `_triggers`, since a collider that has changed looks only for triggers: among a crowd's bones, most entries
    /// are not. Each grid is filled once a step, and only when a changed entry needs it.
    const Grid& Filled(Grid& grid);
    /// Calls `visit(const ColliderEntry&)` once for each entry of the grid that may overlap the bounds, and perhaps
    /// others.
    template <class Visit> void ForEachNear(const Grid& grid, const geometry::Extent& bounds, Visit visit);
    /// As PhysicsScene::Find, trying `index` first and keeping where the entry is.
    const ColliderEntry* Find(const Handle<Collider>& collider, std::uint64_t serial, std::uint32_t& index) const;
    /// Both sides are still in the stays that the pair was found in.
    bool IsLive(const Serials& serials, const Pair& pair) const;
    void Test(const ColliderEntry& one, const ColliderEntry& other);
    void Tell(const Serials& serials, const Pair& pair, void (Behaviour::*hook)(Collider&)) const;
    /// Tells a pair that stays, unless no behaviour on either side listens.
    void TellStay(const Serials& serials, const Pair& pair) const;

    const PhysicsScene& _scene;
    std::map<Serials, Pair> _pairs;
    Grid _everything;
    Grid _triggers;
    /// The round in which each entry was last visited, so that an entry in several squares is visited once.
    std::vector<std::uint32_t> _visited;
    std::uint32_t _round = 0;
};

} // namespace engine

#include "engine/physics/trigger_pairs.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/tree_version.h"

#include <cmath>
#include <optional>

namespace engine {
namespace {

bool Overlap(const Collider& first, const Collider& second) {
    bool doOverlap = false;
    first.ForEachPiece(second.Bounds(), {}, [&](const geometry::Convex& piece) {
        if (doOverlap) return;
        second.ForEachPiece(geometry::ExtentOf(piece), {}, [&](const geometry::Convex& otherPiece) {
            doOverlap = doOverlap || geometry::Overlap(piece, otherPiece);
        });
    });
    return doOverlap;
}

bool MayOverlap(const ColliderEntry& one, const ColliderEntry& other) {
    return one.Bounds.Overlaps(other.Bounds) && one.Meets.Has(other.Layer) && &one != &other &&
           (!one.Body || one.Body != other.Body);
}

bool MayHearStay(const Object& object) {
    for (int index = 0; index < object.BehaviourCount(); ++index)
        if (object.BehaviourAt(index).HearsTriggerStay()) return true;
    return false;
}

/// Whether a behaviour that PhysicsScene::Notify would reach, running or not, may listen to a stay of the collider.
bool MayBeHeard(Collider& collider) {
    const RigidBody* body = collider.Body();
    return MayHearStay(collider.Owner()) || (body && MayHearStay(body->Owner()));
}

/// The side of a square of ground, in metres.
constexpr float ColumnSide = 4;
/// Bounds that cover more squares than this a side are too wide to file: they are looked at always.
constexpr int WidestColumns = 8;

struct Columns {
    int MinX = 0;
    int MinZ = 0;
    int MaxX = 0;
    int MaxZ = 0;
};

std::optional<Columns> ColumnsOf(const geometry::Extent& bounds) {
    const auto column = [](float metres) { return std::floor(metres / ColumnSide); };
    const float minX = column(bounds.Min.x), minZ = column(bounds.Min.z);
    const float maxX = column(bounds.Max.x), maxZ = column(bounds.Max.z);
    // Also false for bounds that are not numbers.
    if (!(maxX - minX < WidestColumns && maxZ - minZ < WidestColumns)) return std::nullopt;
    return Columns{static_cast<int>(minX), static_cast<int>(minZ), static_cast<int>(maxX), static_cast<int>(maxZ)};
}

std::int64_t KeyOf(int x, int z) { return static_cast<std::int64_t>(x) << 32 | static_cast<std::uint32_t>(z); }

} // namespace

void TriggerPairs::Find() {
    DoubtChangedPairs();
    const std::vector<ColliderEntry>& entries = _scene.Entries();
    _visited.assign(entries.size(), _round = 0);
    _everything.IsFilled = _triggers.IsFilled = false;
    for (const ColliderEntry& entry : entries) {
        if (!entry.HasChanged) continue;
        const Grid& grid = entry.IsTrigger ? Filled(_everything) : Filled(_triggers);
        ForEachNear(grid, entry.Bounds, [&](const ColliderEntry& other) {
            // A pair of changed triggers is tested from one side; a changed collider meets only triggers that
            // stood still, since those that moved look for it themselves.
            const bool isTested = entry.IsTrigger ? !(other.IsTrigger && other.HasChanged && &other < &entry)
                                                  : other.IsTrigger && !other.HasChanged;
            if (isTested && MayOverlap(entry, other)) Test(entry, other);
        });
    }
}

void TriggerPairs::Grid::Clear() {
    for (auto& [key, column] : Columns) column.clear();
    Wide.clear();
    Every.clear();
}

void TriggerPairs::Grid::File(std::uint32_t index, const geometry::Extent& bounds) {
    Every.push_back(index);
    const std::optional<engine::Columns> columns = ColumnsOf(bounds);
    if (!columns) {
        Wide.push_back(index);
        return;
    }
    for (int x = columns->MinX; x <= columns->MaxX; ++x)
        for (int z = columns->MinZ; z <= columns->MaxZ; ++z) Columns[KeyOf(x, z)].push_back(index);
}

const TriggerPairs::Grid& TriggerPairs::Filled(Grid& grid) {
    if (grid.IsFilled) return grid;
    grid.Clear();
    const std::vector<ColliderEntry>& entries = _scene.Entries();
    for (std::uint32_t index = 0; index < entries.size(); ++index)
        if (&grid == &_everything || entries[index].IsTrigger) grid.File(index, entries[index].Bounds);
    grid.IsFilled = true;
    return grid;
}

template <class Visit> void TriggerPairs::ForEachNear(const Grid& grid, const geometry::Extent& bounds, Visit visit) {
    const std::vector<ColliderEntry>& entries = _scene.Entries();
    const std::optional<Columns> columns = ColumnsOf(bounds);
    if (!columns) {
        for (const std::uint32_t index : grid.Every) visit(entries[index]);
        return;
    }
    ++_round;
    const auto visitOnce = [&](std::uint32_t index) {
        if (std::exchange(_visited[index], _round) != _round) visit(entries[index]);
    };
    for (int x = columns->MinX; x <= columns->MaxX; ++x)
        for (int z = columns->MinZ; z <= columns->MaxZ; ++z)
            if (const auto found = grid.Columns.find(KeyOf(x, z)); found != grid.Columns.end())
                for (const std::uint32_t index : found->second) visitOnce(index);
    for (const std::uint32_t index : grid.Wide) visitOnce(index);
}

void TriggerPairs::Report() {
    for (const auto& [serials, pair] : _pairs)
        if (pair.Now == State::Left) Tell(serials, pair, &Behaviour::OnTriggerExit);
    std::erase_if(_pairs, [](const auto& keyed) { return keyed.second.Now == State::Left; });
    for (const auto& [serials, pair] : _pairs)
        if (pair.Now == State::Entered)
            Tell(serials, pair, &Behaviour::OnTriggerEnter);
        else if (pair.DeafSince != TreeVersion() && IsLive(serials, pair))
            TellStay(serials, pair);
}

void TriggerPairs::TellStay(const Serials& serials, const Pair& pair) const {
    // Whether a behaviour hears is known only once the default hook has run on it, and it lasts; who is reached
    // changes only with the trees' behaviours and parents.
    if (MayBeHeard(*pair.First) || MayBeHeard(*pair.Second)) {
        pair.DeafSince = 0;
        Tell(serials, pair, &Behaviour::OnTriggerStay);
    } else {
        pair.DeafSince = TreeVersion();
    }
}

const ColliderEntry* TriggerPairs::Find(const Handle<Collider>& collider, std::uint64_t serial,
                                        std::uint32_t& index) const {
    const std::vector<ColliderEntry>& entries = _scene.Entries();
    // An entry of that serial is the collider in the same stay: a collider leaves the list as it stops running.
    if (index < entries.size() && entries[index].Serial == serial) return &entries[index];
    const ColliderEntry* entry = _scene.Find(collider, serial);
    if (entry) index = static_cast<std::uint32_t>(entry - entries.data());
    return entry;
}

bool TriggerPairs::IsLive(const Serials& serials, const Pair& pair) const {
    return Find(pair.First, serials.first, pair.FirstIndex) && Find(pair.Second, serials.second, pair.SecondIndex);
}

void TriggerPairs::DoubtChangedPairs() {
    for (auto keyed = _pairs.begin(); keyed != _pairs.end();) {
        auto& [serials, pair] = *keyed;
        const ColliderEntry* first = Find(pair.First, serials.first, pair.FirstIndex);
        const ColliderEntry* second = Find(pair.Second, serials.second, pair.SecondIndex);
        if (first && second) {
            pair.Now = first->HasChanged || second->HasChanged ? State::Left : State::Staying;
            ++keyed;
        } else {
            keyed = _pairs.erase(keyed);
        }
    }
}

void TriggerPairs::Test(const ColliderEntry& one, const ColliderEntry& other) {
    if (!Overlap(*one.Collider, *other.Collider)) return;
    const ColliderEntry& first = one.Serial < other.Serial ? one : other;
    const ColliderEntry& second = one.Serial < other.Serial ? other : one;
    const auto indexOf = [&](const ColliderEntry& entry) {
        return static_cast<std::uint32_t>(&entry - _scene.Entries().data());
    };
    const auto [keyed, isNew] =
        _pairs.try_emplace({first.Serial, second.Serial},
                           Pair{first.Collider, second.Collider, State::Entered, indexOf(first), indexOf(second)});
    if (!isNew) keyed->second.Now = State::Staying;
}

void TriggerPairs::Tell(const Serials& serials, const Pair& pair, void (Behaviour::*hook)(Collider&)) const {
    // An earlier pair's listener may have switched a side off. Once one side is told, though, so is the other.
    if (!IsLive(serials, pair)) return;
    PhysicsScene::Notify(*pair.First, [&](Behaviour& behaviour) { (behaviour.*hook)(*pair.Second); });
    PhysicsScene::Notify(*pair.Second, [&](Behaviour& behaviour) { (behaviour.*hook)(*pair.First); });
}

} // namespace engine

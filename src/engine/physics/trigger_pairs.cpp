#include "engine/physics/trigger_pairs.h"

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

} // namespace

void TriggerPairs::Find() {
    DoubtChangedPairs();
    _stillTriggers.clear();
    for (const ColliderEntry& entry : _scene.Entries())
        if (entry.IsTrigger && !entry.HasChanged) _stillTriggers.push_back(&entry);

    for (const ColliderEntry& entry : _scene.Entries()) {
        if (!entry.HasChanged) continue;
        if (entry.IsTrigger) {
            for (const ColliderEntry& other : _scene.Entries()) {
                const bool isTestedFromOtherSide = other.IsTrigger && other.HasChanged && &other < &entry;
                if (!isTestedFromOtherSide && MayOverlap(entry, other)) Test(entry, other);
            }
        } else {
            for (const ColliderEntry* trigger : _stillTriggers)
                if (MayOverlap(entry, *trigger)) Test(entry, *trigger);
        }
    }
}

void TriggerPairs::Report() {
    for (const auto& [serials, pair] : _pairs)
        if (pair.Now == State::Left) Tell(serials, pair, &Behaviour::OnTriggerExit);
    std::erase_if(_pairs, [](const auto& keyed) { return keyed.second.Now == State::Left; });
    for (const auto& [serials, pair] : _pairs)
        Tell(serials, pair, pair.Now == State::Entered ? &Behaviour::OnTriggerEnter : &Behaviour::OnTriggerStay);
}

void TriggerPairs::DoubtChangedPairs() {
    for (auto keyed = _pairs.begin(); keyed != _pairs.end();) {
        auto& [serials, pair] = *keyed;
        const ColliderEntry* first = _scene.Find(pair.First, serials.first);
        const ColliderEntry* second = _scene.Find(pair.Second, serials.second);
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
    const auto [keyed, isNew] =
        _pairs.try_emplace({first.Serial, second.Serial}, Pair{first.Collider, second.Collider});
    if (!isNew) keyed->second.Now = State::Staying;
}

void TriggerPairs::Tell(const Serials& serials, const Pair& pair, void (Behaviour::*hook)(Collider&)) const {
    // An earlier pair's listener may have switched a side off. Once one side is told, though, so is the other.
    if (!_scene.Find(pair.First, serials.first) || !_scene.Find(pair.Second, serials.second)) return;
    PhysicsScene::Notify(*pair.First, [&](Behaviour& behaviour) { (behaviour.*hook)(*pair.Second); });
    PhysicsScene::Notify(*pair.Second, [&](Behaviour& behaviour) { (behaviour.*hook)(*pair.First); });
}

} // namespace engine

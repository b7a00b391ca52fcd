#include "economy/seasons/christmas_tree_collectable.h"
#include "economy/seasons/season_event_handler.h"
#include "economy/seasons/season_targets.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

using namespace engine;

namespace sequora {
namespace {

/// Where fireworks go up over the town, from the handler's place, and how far they carry.
constexpr Vec3 FireworksPoints[] = {{60, 30, -50}, {-70, 35, 20}, {20, 28, 80}};
constexpr AudioRange FireworksRange{40, 160};
constexpr AudioRange CarolsRange{3, 26};
constexpr std::uint64_t GiftStream = 0x9E3779B97F4A7C15;

} // namespace

ChristmasEventHandler& ChristmasEventHandler::Build(Object& object,
                                                    std::vector<Handle<ChristmasDestroyableObject>> targets,
                                                    ChristmasTreeCollectable& gift) {
    auto& handler = object.Add<ChristmasEventHandler>();
    // From the game's seed, so that a seeded game draws the same gifts, but along a stream of its own.
    handler._giftRandom = RandomSource(World::Current().Options().Seed ^ GiftStream);
    for (const Handle<ChristmasDestroyableObject>& target : targets) handler._targets.emplace_back(*target);
    handler._collectable = gift;
    // The carols play from the tree.
    handler._christmasAudioSource = gift.Owner().Parent()->Add<AudioSource>(AudioSetup{
        .Clip = "music/christmas", .IsLooping = true, .PlaysOnEnable = true, .Volume = 0.7f, .Range = CarolsRange});
    for (const Vec3& point : FireworksPoints) {
        Object& sky = object.AddChild("Fireworks", point);
        handler._fireworksAudioSource.emplace_back(sky.Add<AudioSource>(AudioSetup{
            .Clip = "ambience/fireworks", .IsLooping = true, .PlaysOnEnable = true, .Range = FireworksRange}));
    }
    return handler;
}

HalloweenEventHandler& HalloweenEventHandler::Build(Object& object,
                                                    std::vector<Handle<HalloweenDestroyableObject>> targets) {
    auto& handler = object.Add<HalloweenEventHandler>();
    for (const Handle<HalloweenDestroyableObject>& target : targets) handler._targets.emplace_back(*target);
    return handler;
}

} // namespace sequora

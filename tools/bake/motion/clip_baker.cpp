/*
 * Turns clip recipes into animation tracks. Each recipe is sampled at even steps; body controls
 * are posed on the mannequin and become a hip track and rotation tracks for its bones, while names
 * that parse as properties get tracks of their own. Clips with a ground speed have a gait added
 * and their hips lowered before they are posed. At the end each track is thinned, rotations only
 * after their signs are aligned.
 */
#include "bake/motion/clip_baker.h"

#include "bake/motion/gait.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace bake::motion {
namespace {

using namespace engine;

const fs::path ClipFolder = "content/clips";
const fs::path SharedPoses = ClipFolder / "shared.poses";
const fs::path MannequinFile = ClipFolder / "mannequin.json";

constexpr float FramesPerSecond = 60;
/// A frame count that is a multiple of this can be halved several times.
constexpr int FrameBlock = 16;
/// Half a millimetre, or a twentieth of a degree.
constexpr float Tolerance = 0.0005f;
/// The head follows the trunk this many seconds late, which keeps a move from looking mechanical.
constexpr float HeadLag = 0.06f;

// A scale is stored as its difference from 1, so 1.5 becomes 0.5 and an unscaled value 0.
Vec4 SampleOf(Channel kind, Vec3 value) {
    return kind == Channel::Rotation ? ToSample(FromEuler(value))
                                     : Vec4(kind == Channel::Scale ? value - 1.0f : value, 0);
}

// The first frame decides which tracks exist, and `at` throws if a later frame lacks one of its
// controls.
void AddPropertyTracks(ClipData& clip, const std::vector<Controls>& frames) {
    for (const auto& [control, first] : frames.front()) {
        const std::optional<Property> property = ParseProperty(control);
        if (!property) continue;
        TrackData& track = clip.Tracks.emplace_back(TrackData{property->Target, property->Kind});
        for (const Controls& frame : frames) track.Samples.push_back(SampleOf(track.Kind, frame.at(control)));
    }
}

/// Sinks the hips wherever a stride is too long for the legs, smoothly, so that the knees never snap straight.
void KeepFeetInReach(std::vector<BodyControls>& frames, const Joints& joints) {
    constexpr float SmoothingInStrides = 0.07f;
    const int count = static_cast<int>(frames.size()) - 1;
    // With 64 steps and one stride this is 4.48, rounded to 4, so a window spans 9 frames.
    const int radius = RoundToInt(SmoothingInStrides * static_cast<float>(count) / frames.front().gait.y);
    const auto around = [&](int frame, int offset) { return (frame + offset + count) % count; };

    std::vector<float> drops(count);
    for (int frame = 0; frame < count; ++frame) {
        // Each shortfall is first spread over its window as a maximum. Every value averaged below
        // for a frame is then at least that frame's own shortfall, so smoothing never makes the
        // drop too small.
        const float shortfall = Mannequin(joints, frames[frame]).LegShortfall();
        for (int offset = -radius; offset <= radius; ++offset)
            drops[around(frame, offset)] = std::max(drops[around(frame, offset)], shortfall);
    }
    for (int frame = 0; frame <= count; ++frame)
        for (int offset = -radius; offset <= radius; ++offset)
            frames[frame].hips.y -= drops[around(frame, offset)] / static_cast<float>(2 * radius + 1);
}

std::vector<BodyControls> BodyFrames(const ClipRecipe& recipe, const std::vector<Controls>& frames) {
    std::vector<BodyControls> bodies;
    for (const Controls& frame : frames) {
        const float time = recipe.Length * static_cast<float>(bodies.size()) / static_cast<float>(frames.size() - 1);
        // In a loop of 1 s the head at time 0 comes from 0.94 s, so the lag carries across the
        // seam; otherwise it holds its first pose until the lag has passed.
        const float earlier = recipe.IsLooping ? Repeat(time - HeadLag, recipe.Length) : std::max(time - HeadLag, 0.0f);
        BodyControls& body = bodies.emplace_back(ToBodyControls(frame));
        body.head = ToBodyControls(recipe.At(earlier)).head;
        if (body.gait.x > 0) AddGait(body, time, recipe.Length);
    }
    return bodies;
}

void AddBodyTracks(ClipData& clip, std::vector<BodyControls> frames, const Joints& joints) {
    clip.GroundSpeed = frames.front().gait.x;
    if (clip.GroundSpeed > 0) {
        KeepFeetInReach(frames, joints);
        for (const float time : Footfalls(frames.front(), clip.Length)) clip.Events.push_back({time, "OnFootstep"});
    }
    std::vector<Mannequin> poses;
    for (const BodyControls& frame : frames) poses.emplace_back(joints, frame);
    clip.HipHeight = poses.front().HipHeight();

    TrackData& hips = clip.Tracks.emplace_back(TrackData{std::string(people::Rig[0].Name), Channel::Position});
    for (const Mannequin& pose : poses) hips.Samples.emplace_back(pose.RootOffset(), 0);
    for (int bone = 0; bone < std::ssize(people::Rig); ++bone) {
        // The first pose decides which bones get a track; later poses must have a rotation for the
        // same bones, as they are read without a test.
        if (!poses.front().LocalRotation(bone)) continue;
        TrackData& track = clip.Tracks.emplace_back(TrackData{std::string(people::Rig[bone].Name), Channel::Rotation});
        for (const Mannequin& pose : poses) track.Samples.push_back(ToSample(*pose.LocalRotation(bone)));
    }
}

// A quaternion and its negative are the same turn, but a straight blend between them passes
// through zero. Thinning blends neighbours that way, so signs must be aligned before it.
void KeepToOneHemisphere(std::vector<Vec4>& rotations) {
    for (std::size_t index = 1; index < rotations.size(); ++index)
        if (glm::dot(rotations[index], rotations[index - 1]) < 0) rotations[index] *= -1.0f;
}

bool SurvivesThinning(const std::vector<Vec4>& samples, std::size_t step) {
    // The step has to divide the number of intervals, which keeps the last sample and holds
    // `before + step` inside the list.
    if ((samples.size() - 1) % step != 0) return false;
    for (std::size_t index = 0; index + 1 < samples.size(); ++index) {
        const std::size_t before = index - index % step;
        // At step 4, sample 6 is compared with the point halfway between samples 4 and 8.
        const float share = static_cast<float>(index - before) / static_cast<float>(step);
        if (Length(Lerp(samples[before], samples[before + step], share) - samples[index]) > Tolerance) return false;
    }
    return true;
}

/// Keeps as few evenly spaced samples as give the same motion.
void Thin(std::vector<Vec4>& samples) {
    // A still track shrinks to one sample. A list of one must also leave here, since it would pass
    // the test below at any step and the loop would not end.
    if (std::ranges::all_of(samples, [&](Vec4 sample) { return Length(sample - samples[0]) <= Tolerance; }))
        return samples.resize(1);
    std::size_t step = 1;
    while (SurvivesThinning(samples, 2 * step)) step *= 2;
    std::vector<Vec4> kept;
    for (std::size_t index = 0; index < samples.size(); index += step) kept.push_back(samples[index]);
    samples = std::move(kept);
}

void BakeFile(const fs::path& file, const Output& output) {
    Poses poses;
    ReadClips(SharedPoses.string(), ReadInput(SharedPoses), poses);
    const auto joints = ReadAuthoredFile<Joints>(MannequinFile);
    const std::string folder = "clips/" + file.lexically_relative(ClipFolder).replace_extension().string();
    for (const ClipRecipe& recipe : ReadClips(file.string(), ReadInput(file), poses))
        output.WriteRecord(folder + "/" + recipe.Name + ".clip", BakeClip(recipe, joints));
}

} // namespace

ClipData BakeClip(const ClipRecipe& recipe, const Joints& joints) {
    // Rounds up to whole blocks: 1 s is 60 frames, or 3.75 blocks, and gets 64 steps with 65
    // samples, both ends included.
    const int count = FrameBlock * static_cast<int>(std::ceil(recipe.Length * FramesPerSecond / FrameBlock));
    std::vector<Controls> frames;
    for (int frame = 0; frame <= count; ++frame)
        frames.push_back(recipe.At(recipe.Length * static_cast<float>(frame) / static_cast<float>(count)));

    ClipData clip{.Length = recipe.Length, .IsLooping = recipe.IsLooping, .Events = recipe.Events};
    if (std::ranges::any_of(frames.front(), [](const auto& control) { return IsBodyControl(control.first); }))
        AddBodyTracks(clip, BodyFrames(recipe, frames), joints);
    AddPropertyTracks(clip, frames);
    for (TrackData& track : clip.Tracks) {
        if (track.Kind == Channel::Rotation) KeepToOneHemisphere(track.Samples);
        Thin(track.Samples);
    }
    // Footsteps were appended after the recipe's own events, so at equal times the recipe's come
    // first.
    std::ranges::stable_sort(clip.Events, {}, &ClipEventData::Time);
    return clip;
}

// Makes one job for each clip file. The job holds its own copy of the path, as it may run after
// the loop has ended.
void PlanClips(Plan& plan) {
    for (const fs::path& file : FilesIn(ClipFolder, ".clips"))
        plan.push_back({.Name = file.lexically_relative("content").replace_extension().string(),
                        .Inputs = {file, SharedPoses, MannequinFile, "tools/bake/motion", "tools/bake/people/rig.h",
                                   "src/engine/animation/clip_data.h"},
                        .Run = [file](const Output& output) { BakeFile(file, output); }});
}

} // namespace bake::motion

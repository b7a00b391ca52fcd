/*
 * Fits a figure with jointed bodies according to a table of bone kinds. FindBones collects the
 * bones that have both a collider and a known name, AddRagdoll shares the mass among them and adds
 * the bodies, and FreedomOf turns the table's ranges into joint limits. The walk must meet parents
 * before children, since each bone looks upward for a body that is already there.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"

#include <algorithm>

namespace engine {
namespace {

// Upright bones point up wherever their collider lies; the others point towards its centre. Hinged
// ones also measure their bend from the parent's line.
enum class Lie { Upright, Limb, Hinged };

struct BoneKind {
    std::string_view Name;
    /// Flatter than in life: the solver, and an equal push on every bone, both favour bones of like mass.
    float Weight;
    Lie Lies;
    Vec3 BendsToward;
    AngleRange Bend;
    float Spread;
    float Twist;
    float FrictionPerKilogram; ///< Of the whole figure. A trace of muscle tone, without which it flops like cloth.
};

// clang-format off
const BoneKind Kinds[] = {
    {"root",     11, Lie::Upright, {0, 0, 1},  {},          0,  0,  0},
    {"spine",    12, Lie::Upright, {0, 0, 1},  {-15, 35},   15, 15, 0.12f},
    {"neck",     4,  Lie::Upright, {0, 0, 1},  {-25, 30},   20, 35, 0.025f},
    {"head",     5,  Lie::Upright, {0, 0, 1},  {-30, 35},   25, 50, 0.025f},
    {"upperleg", 7,  Lie::Limb,    {0, 0, 1},  {-15, 95},   30, 25, 0.05f},
    {"lowerleg", 5,  Lie::Hinged,  {0, 0, -1}, {3, 125},    0,  0,  0.03f},
    {"foot",     3,  Lie::Limb,    {0, 1, 0},  {-35, 15},   10, 10, 0.015f},
    {"upperarm", 4,  Lie::Limb,    {0, 0, 1},  {-45, 120},  60, 45, 0.015f},
    {"lowerarm", 3,  Lie::Hinged,  {0, 0, 1},  {5, 135},    0,  0,  0.01f},
    {"wrist",    2,  Lie::Limb,    {0, 0, 1},  {-25, 25},   45, 20, 0.005f},
};
// clang-format on

struct Bone {
    Object* Node;
    const BoneKind* Kind;
    Vec3 Along;
};

std::vector<Bone> FindBones(Object& figure) {
    std::vector<Bone> bones;
    figure.ForEachInTree([&](Object& node) {
        const Collider* collider = node.Get<Collider>();
        const auto kind =
            std::ranges::find_if(Kinds, [&](const BoneKind& one) { return node.Name().starts_with(one.Name); });
        // A skipped node does not break the chain, as a bone further down still finds the nearest
        // body above.
        if (!collider || kind == std::end(Kinds)) return;
        const Vec3 toCenter = Normalized(collider->Center());
        // A collider centred on its bone shows no direction, so the bone is taken to hang down.
        const Vec3 along = kind->Lies == Lie::Upright ? axis::Up : toCenter == Vec3() ? -axis::Up : toCenter;
        bones.push_back({&node, kind, along});
    });
    return bones;
}

LimbFreedom FreedomOf(const Bone& bone, const Bone& parent, float figureMass) {
    const BoneKind& kind = *bone.Kind;
    // Keeps only the part square to the bone. A foot along (0, -0.6, 0.8) that bends toward (0, 1,
    // 0) gets (0, 0.8, 0.6).
    const Vec3 toward = Normalized(kind.BendsToward - bone.Along * glm::dot(kind.BendsToward, bone.Along));
    // Knees and elbows count from a straight limb, which the bind pose need not have.
    const float bent =
        kind.Lies == Lie::Hinged
            ? glm::degrees(std::atan2(-glm::dot(parent.Along, toward), glm::dot(parent.Along, bone.Along)))
            : 0;
    // The limits count from the bind pose: a knee already bent by 20 degrees there turns 3 to 125
    // into -17 to 105.
    return {.Along = bone.Along,
            .Toward = toward == Vec3() ? geometry::Perpendicular(bone.Along) : toward,
            .Bend = {kind.Bend.Min - bent, kind.Bend.Max - bent},
            .Spread = kind.Spread,
            .Twist = kind.Twist,
            .Friction = kind.FrictionPerKilogram * figureMass};
}

} // namespace

std::vector<Handle<RigidBody>> AddRagdoll(Object& figure, float mass) {
    const std::vector<Bone> bones = FindBones(figure);
    // Only the bones found count, so their masses add up to the whole. Root, spine, neck and head
    // weigh 32 together; of a mass of 64 the root then gets 22.
    float totalWeight = 0;
    for (const Bone& bone : bones) totalWeight += bone.Kind->Weight;

    std::vector<Handle<RigidBody>> bodies;
    for (const Bone& bone : bones) {
        // Asked before this bone has a body of its own, so the answer cannot be that one.
        RigidBody* above = bone.Node->GetInParents<RigidBody>();
        bodies.emplace_back(bone.Node->Add<RigidBody>(Motion::Kinematic, mass * bone.Kind->Weight / totalWeight));
        // With no body above, or one that is not among these bones, nothing matches and the bone
        // gets no joint.
        const auto parent = std::ranges::find(bones, above ? &above->Owner() : nullptr, &Bone::Node);
        if (parent != bones.end()) bone.Node->Add<LimbJoint>(FreedomOf(bone, *parent, mass)).SetConnectedBody(above);
    }
    return bodies;
}

} // namespace engine

#pragma once

#include "bake/motion/body_controls.h"
#include "bake/people/rig.h"

namespace bake::motion {

using engine::Quat;

/// The joints of the middle and of the right side, by bone name without ".R", in the bind pose.
using Joints = std::map<std::string, Vec3, std::less<>>;

/// The average body that people's clips are made on, posed by a set of controls.
class Mannequin {
public:
    Mannequin(const Joints& joints, const BodyControls& controls);

    float HipHeight() const { return _bind[0].y; }
    Vec3 RootOffset() const { return _rootOffset; }
    /// No value for a bone that the controls leave alone.
    std::optional<Quat> LocalRotation(int bone) const { return _turns[bone]; }
    /// How far the hips would have to sink for both feet to reach their places.
    float LegShortfall() const { return _legShortfall; }

private:
    /// A limb's two bones, turned as seen from the ground.
    struct Limb {
        Quat Upper;
        Quat Lower;
        Vec3 LowerDirection;
        Vec3 Hinge;
    };

    void PoseTrunk(const BodyControls& controls);
    void PoseLeg(const Side& side, const SideControls& controls);
    void PoseArm(const Side& side, const SideControls& controls);
    void PoseFingers(const Side& side, Vec3 curls);
    Vec3 HandPlace(const Side& side, const SideControls& controls) const;
    Quat BindHandFrame(const Side& side) const;
    Limb Reach(std::array<int, 3> bones, Vec3 bindPole, Vec3 target, Vec3 pole) const;

    Quat Rotation(int bone) const;
    void SetRotation(int bone, Quat rotation);
    /// Where a point of the bind pose goes if it moves with the bone.
    Vec3 Carry(int bone, Vec3 point) const;
    Vec3 Position(int bone) const;

    std::array<Vec3, people::Rig.size()> _bind;
    std::array<std::optional<Quat>, people::Rig.size()> _turns;
    Vec3 _rootOffset;
    float _legShortfall = 0;
};

} // namespace bake::motion

#pragma once

#include "bake/motion/clip_recipe.h"

namespace bake::motion {

using engine::Vec3;

/// One arm and one leg. Places are in metres on the mannequin, with x pointing outward, so the same numbers give
/// mirror images on the two sides. Angles are in degrees.
struct SideControls {
    Vec3 shoulder; ///< Up, forward.
    Vec3 hand;     ///< Where the wrist would be if the body stood upright.
    Vec3 pin;      ///< How far the hand goes with the chest, with the hips, or stays put; otherwise it hangs.
    Vec3 elbow;    ///< The way it points, seen from the chest.
    Vec3 wrist;    ///< Bend towards the palm, bend towards the little finger, twist from thumb up to palm down.
    Vec3 fingers;  ///< Curl, 0..1, of the last three, of the index finger, and of the thumb.
    Vec3 foot;     ///< The place below the ankle; y lifts the sole.
    Vec3 ankle;    ///< Heel up (or toes up, if negative), toes outward, roll onto the inner edge.
    Vec3 knee;     ///< The way it points, seen from the hips.
    Vec3 step;     ///< In a gait: lift of the foot, toes up on landing, heel up on leaving.
    Vec3 swing;    ///< In a gait: how far the hand swings out, up and forward.
    ENGINE_FIELDS(shoulder, hand, pin, elbow, wrist, fingers, foot, ankle, knee, step, swing)
};

/// What a person's clip can key, under the names that it uses. Turns are pitch (forward), yaw (right), roll (left).
struct BodyControls {
    Vec3 hips; ///< Offset from standing.
    Vec3 pelvis;
    Vec3 spine;
    Vec3 chest;
    Vec3 head;
    Vec3 gait;   ///< Metres per second, strides in the clip, and the share of a stride that a foot is down.
    Vec3 bounce; ///< In a gait: sway over the standing foot, rise over it, and twist of hips against shoulders.
    Vec3 limp;   ///< In a gait: how much the left leg (the right, if negative) is spared, 0..1.
    ENGINE_FIELDS(hips, pelvis, spine, chest, head, gait, bounce, limp)

    std::array<SideControls, 2> Sides;
};

struct Side {
    int Index; ///< In BodyControls::Sides.
    std::string_view Suffix;
    float Sign; ///< Of its x.
};
inline constexpr std::array<Side, 2> BothSides{{{0, ".L", -1}, {1, ".R", 1}}};

bool IsBodyControl(std::string_view name);
/// What `controls` leaves out is zero.
BodyControls ToBodyControls(const Controls& controls);

} // namespace bake::motion

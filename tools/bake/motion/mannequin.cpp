/*
 * Poses a body from its bind pose by working out a local turn for each controlled bone. The
 * constructor places the bind joints, turns the trunk, then solves legs and arms with Reach and
 * curls the fingers. Rotation and Position walk up the parents and read the turns set so far, so a
 * parent must have its final turn before SetRotation is called on its child. Turns are relative to
 * the bind pose, where every bone counts as unrotated, so axes and directions are taken from bind
 * positions.
 */
#include "bake/motion/mannequin.h"

#include <fmt/core.h>

namespace bake::motion {
namespace {

using namespace engine;
using people::BoneIndex;

constexpr int Root = BoneIndex("root");
constexpr int Chest = BoneIndex("spine01");
constexpr float HeelBehindAnkle = 0.05f;
/// The degrees by which the bind pose's spread arms lift the shoulders.
constexpr float BindShrug = 6;
constexpr float MostToeBend = 50;
/// The lift by which toes have left the ground and straightened.
constexpr float ToeReleaseHeight = 0.04f;
/// A limb that locked straight would snap.
constexpr float LongestReach = 0.999f;
/// What a walking leg may stretch to: the knee stays soft.
constexpr float LongestStride = 0.997f;

int Bone(std::string_view name, const Side& side) { return BoneIndex(std::string(name).append(side.Suffix)); }

int FingerBone(int finger, int joint, const Side& side) {
    return Bone(fmt::format("finger{}-{}", finger, joint), side);
}

int Parent(int bone) {
    static const auto parents = [] {
        std::array<int, people::Rig.size()> indices;
        for (std::size_t index = 0; index < indices.size(); ++index)
            indices[index] = BoneIndex(people::Rig[index].Parent);
        return indices;
    }();
    return parents[bone];
}

Vec3 OnSide(Vec3 place, const Side& side) { return {place.x * side.Sign, place.y, place.z}; }

// Mirroring across the middle keeps a turn about X and reverses those about Y and Z, so equal
// controls pose both sides symmetrically.
Quat TurnOnSide(Vec3 angles, const Side& side) { return FromEuler(angles * Vec3(1, side.Sign, side.Sign)); }

// The part of a vector at right angles to the axis, at length 1. The vector must not run along the
// axis, or nothing is left to normalise.
Vec3 Across(Vec3 vector, Vec3 unitAxis) { return Normalized(vector - unitAxis * glm::dot(vector, unitAxis)); }

/// The degrees by which a rotation twists about an axis.
float Twist(Quat rotation, Vec3 unitAxis) {
    const float along = glm::dot(Vec3(rotation.x, rotation.y, rotation.z), unitAxis);
    // The doubled arctangent reaches 360 degrees either way; DeltaAngle brings 270 back to -90, so
    // the twist is shared out the short way round.
    return DeltaAngle(0, glm::degrees(2 * std::atan2(along, rotation.w)));
}

} // namespace

Mannequin::Mannequin(const Joints& joints, const BodyControls& controls) : _rootOffset(controls.hips) {
    for (std::size_t bone = 0; bone < _bind.size(); ++bone) {
        const std::string_view name = people::Rig[bone].Name;
        const auto joint = joints.find(name.substr(0, name.find('.')));
        // Joints are given for one side only, so a ".L" bone looks up the same entry as its ".R"
        // twin and mirrors it in x.
        if (joint != joints.end()) _bind[bone] = OnSide(joint->second, BothSides[name.ends_with(".L") ? 0 : 1]);
    }
    PoseTrunk(controls);
    for (const Side& side : BothSides) {
        PoseLeg(side, controls.Sides[side.Index]);
        PoseArm(side, controls.Sides[side.Index]);
        PoseFingers(side, controls.Sides[side.Index].fingers);
    }
}

void Mannequin::PoseTrunk(const BodyControls& controls) {
    struct Share {
        std::string_view Bone;
        float OfSpine, OfChest, OfHead;
    };
    // Most of a look is in neck03, which the game overrules when somebody watches the player.
    static constexpr Share Shares[] = {{"spine04", 0.25f, 0, 0},   {"spine03", 0.3f, 0, 0}, {"spine02", 0.25f, 0.4f, 0},
                                       {"spine01", 0.2f, 0.6f, 0}, {"neck01", 0, 0, 0.3f},  {"neck03", 0, 0, 0.5f},
                                       {"head", 0, 0, 0.2f}};
    _turns[Root] = FromEuler(controls.pelvis);
    // Each column adds up to 1, so a spine bend of 40 degrees about one axis is split into 10, 12,
    // 10 and 8.
    for (const Share& share : Shares)
        _turns[BoneIndex(share.Bone)] =
            FromEuler(controls.spine * share.OfSpine + controls.chest * share.OfChest + controls.head * share.OfHead);
}

void Mannequin::PoseLeg(const Side& side, const SideControls& controls) {
    const int thigh = Bone("upperleg01", side), shin = Bone("lowerleg01", side);
    const int foot = Bone("foot", side), toes = Bone("toe1-1", side);

    // The foot rocks on its ball or on its heel, whichever stays down.
    const float pitch = controls.ankle.x;
    // Measured from the ground point below the ankle. The pivot follows only the yaw, so pitch and
    // roll leave it where it is while the ankle moves around it. With all angles 0 it cancels out
    // and the ankle stands at its bind height above the foot control.
    const Vec3 pivot = pitch > 0 ? Vec3(0, _bind[toes].y, _bind[toes].z - _bind[foot].z) : Vec3(0, 0, -HeelBehindAnkle);
    const Quat footTurn = TurnOnSide(controls.ankle, side);
    const Vec3 ankle = OnSide(controls.foot, side) + TurnOnSide({0, controls.ankle.y, 0}, side) * pivot +
                       footTurn * (Vec3(0, _bind[foot].y, 0) - pivot);

    const Limb leg = Reach({thigh, shin, foot}, axis::Forward, ankle, Rotation(Root) * OnSide(controls.knee, side));
    SetRotation(thigh, leg.Upper);
    SetRotation(shin, leg.Lower);
    SetRotation(foot, footTurn);
    // Bending the toes back by the foot's pitch keeps them flat on the ground. At a pitch of 30
    // and a lift of 0.02 half the bend is left, 15 degrees.
    const float pressed = 1 - glm::smoothstep(0.0f, ToeReleaseHeight, controls.foot.y);
    _turns[toes] = AngleAxis(-Clamp(pitch, 0.0f, MostToeBend) * pressed, axis::Right);

    const float length = LongestStride * (Distance(_bind[thigh], _bind[shin]) + Distance(_bind[shin], _bind[foot]));
    // The hip can be at most sqrt(length² - sideways²) above the ankle. With a length of 0.8 and
    // 0.48 sideways that is 0.64, so a hip at 0.7 falls short by 0.06. The worse leg counts, and
    // the result never goes below 0.
    const Vec3 span = Position(thigh) - ankle;
    _legShortfall =
        std::max(_legShortfall, span.y - std::sqrt(std::max(0.0f, length * length - SqrLength(Flat(span)))));
}

void Mannequin::PoseArm(const Side& side, const SideControls& controls) {
    const int clavicle = Bone("clavicle", side), upper = Bone("upperarm01", side);
    const int lower = Bone("lowerarm01", side), wrist = Bone("wrist", side);
    // Comes before Reach, because the clavicle carries the shoulder joint from which the arm is
    // measured.
    _turns[clavicle] = TurnOnSide({0, -controls.shoulder.y, controls.shoulder.x - BindShrug}, side);

    const Vec3 bindPole = _bind[lower] - (_bind[upper] + _bind[wrist]) / 2.0f;
    const Limb arm = Reach({upper, lower, wrist}, bindPole, HandPlace(side, controls),
                           Rotation(Chest) * OnSide(controls.elbow, side));
    const Vec3 thumbSide = glm::cross(arm.Hinge, arm.LowerDirection);
    // Read from the right: undo the bind pose's hand frame, bend the wrist, roll it about the
    // forearm, then aim along the forearm. With the wrist at 0 the fingers continue its line.
    const Quat hand = LookRotation(arm.LowerDirection, thumbSide) * TurnOnSide({0, 0, controls.wrist.z}, side) *
                      TurnOnSide({controls.wrist.y, -controls.wrist.x, 0}, side) * glm::conjugate(BindHandFrame(side));

    // Skin wrings like a cloth unless a twist is shared out along the limb.
    const Vec3 upperAxis = Normalized(_bind[lower] - _bind[upper]);
    const float upperTwist = Twist(glm::conjugate(Rotation(clavicle)) * arm.Upper, upperAxis);
    // Takes half the twist back out, so of 60 degrees this bone shows 30 and upperarm02 the full
    // 60. Turning about the bone's own axis leaves its direction alone.
    SetRotation(upper, arm.Upper * AngleAxis(-0.5f * upperTwist, upperAxis));
    SetRotation(Bone("upperarm02", side), arm.Upper);
    const Vec3 lowerAxis = Normalized(_bind[wrist] - _bind[lower]);
    const float lowerTwist = Twist(glm::conjugate(arm.Lower) * hand, lowerAxis);
    // Of a 50 degree twist between forearm and hand, this bone takes 10, lowerarm02 35 and the
    // wrist all 50.
    SetRotation(lower, arm.Lower * AngleAxis(0.2f * lowerTwist, lowerAxis));
    SetRotation(Bone("lowerarm02", side), arm.Lower * AngleAxis(0.7f * lowerTwist, lowerAxis));
    SetRotation(wrist, hand);
}

Vec3 Mannequin::HandPlace(const Side& side, const SideControls& controls) const {
    const int shoulder = Bone("upperarm01", side);
    const Vec3 place = OnSide(controls.hand, side);
    // Follows the shoulder's movement but not its turning. The pins blend from here towards a hand
    // fixed to the chest, to the root or in space; each adds its difference, so pins of 0 leave
    // the hand hanging.
    const Vec3 hanging = place + Position(shoulder) - _bind[shoulder];
    return hanging + (Carry(Chest, place) - hanging) * controls.pin.x +
           (Carry(Root, place) - hanging) * controls.pin.y + (place - hanging) * controls.pin.z;
}

/// +Z runs along the fingers and +Y towards the thumb.
Quat Mannequin::BindHandFrame(const Side& side) const {
    return LookRotation(_bind[FingerBone(3, 1, side)] - _bind[Bone("wrist", side)],
                        _bind[FingerBone(2, 1, side)] - _bind[FingerBone(5, 1, side)]);
}

void Mannequin::PoseFingers(const Side& side, Vec3 curls) {
    static constexpr std::array FistAngles{75.0f, 92.0f, 55.0f};
    static constexpr std::array ThumbAngles{18.0f, 28.0f, 45.0f};
    constexpr float BindCurl = 0.12f;
    constexpr float Gathering = 1.0f; // Of the bind pose's spread.
    constexpr float Cascade = 0.16f;  // A slack hand is closed further towards the little finger.

    const Quat frame = BindHandFrame(side);
    const Vec3 palm = frame * axis::Right * -side.Sign;
    const auto direction = [&](int finger) {
        return _bind[FingerBone(finger, 2, side)] - _bind[FingerBone(finger, 1, side)];
    };
    const Vec3 knuckleAxis = glm::cross(frame * axis::Forward, palm);
    for (int finger = 2; finger <= 5; ++finger) {
        float curl = finger == 2 ? curls.y : curls.x;
        // Fades out at 0 and 1, so an open hand and a fist stay even. At 0.5 the index finger gets
        // 0.46 and the little finger 0.58.
        curl += Cascade * static_cast<float>(finger - 3) * curl * (1 - curl);
        for (int joint = 1; joint <= 3; ++joint)
            _turns[FingerBone(finger, joint, side)] = AngleAxis((curl - BindCurl) * FistAngles[joint - 1], knuckleAxis);
        // The angle to the middle finger, which itself gets 0. It is multiplied on the right, so
        // the finger is gathered in first and curled afterwards.
        const float spread = SignedAngle(Across(direction(finger), palm), Across(direction(3), palm), palm);
        *_turns[FingerBone(finger, 1, side)] *= AngleAxis(spread * Gathering, palm);
    }
    const Vec3 overFingers = _bind[FingerBone(4, 2, side)] + palm * 0.02f - _bind[FingerBone(1, 1, side)];
    const Vec3 thumbAxis = Normalized(glm::cross(direction(1), overFingers));
    for (int joint = 1; joint <= 3; ++joint)
        _turns[FingerBone(1, joint, side)] = AngleAxis(curls.z * ThumbAngles[joint - 1], thumbAxis);
}

/// Bends a limb of three joints so that the last is at `target` and the middle one points towards `pole`.
Mannequin::Limb Mannequin::Reach(std::array<int, 3> bones, Vec3 bindPole, Vec3 target, Vec3 pole) const {
    const Vec3 bindUpper = _bind[bones[1]] - _bind[bones[0]];
    const Vec3 bindLower = _bind[bones[2]] - _bind[bones[1]];
    const Vec3 bindHinge = glm::cross(bindPole, bindUpper + bindLower);
    const float upperLength = Length(bindUpper), lowerLength = Length(bindLower);

    const Vec3 span = target - Position(bones[0]);
    const Vec3 along = Normalized(span);
    const Vec3 outward = Across(pole, along);
    // A target out of reach is approached along the same line, and the limb ends short of it.
    const float distance = std::min(Length(span), LongestReach * (upperLength + lowerLength));
    // The law of cosines: how far along the line to the target the middle joint lies. Bones of 0.3
    // and 0.25 with a target at 0.5 give 0.2775, and the joint stands out by 0.114.
    const float toBend = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const Vec3 upper =
        along * toBend + outward * std::sqrt(std::max(0.0f, upperLength * upperLength - toBend * toBend));
    const Vec3 lower = along * distance - upper;
    // Built in the same order as bindHinge, pole first, so that both frames match and the limb
    // gains no stray twist.
    const Vec3 hinge = glm::cross(outward, along);
    return {LookRotation(upper, hinge) * glm::conjugate(LookRotation(bindUpper, bindHinge)),
            LookRotation(lower, hinge) * glm::conjugate(LookRotation(bindLower, bindHinge)), Normalized(lower), hinge};
}

Quat Mannequin::Rotation(int bone) const {
    const Quat local = _turns[bone].value_or(Quat(1, 0, 0, 0));
    return bone == Root ? local : Rotation(Parent(bone)) * local;
}

void Mannequin::SetRotation(int bone, Quat rotation) {
    // Stores the turn relative to the parent as it stands now; turning the parent later would
    // swing this bone along.
    _turns[bone] = glm::conjugate(Rotation(Parent(bone))) * rotation;
}

Vec3 Mannequin::Carry(int bone, Vec3 point) const { return Position(bone) + Rotation(bone) * (point - _bind[bone]); }

Vec3 Mannequin::Position(int bone) const {
    // The parent carries the joint, so a bone's own turn never moves its own position.
    return bone == Root ? _bind[Root] + _rootOffset : Carry(Parent(bone), _bind[bone]);
}

} // namespace bake::motion

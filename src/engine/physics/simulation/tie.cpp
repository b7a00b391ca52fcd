#include "engine/physics/simulation/tie.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>

#include <algorithm>

namespace engine {
namespace {

/// Faster than any arrow.
constexpr float FastestAnchor = 120;
// Caps both the speed at which a spring closes its stretch and the holder's speed that it passes
// on.
constexpr float FastestPull = 12;
// The share of the holder's present velocity that is taken up in each substep.
constexpr float AnchorSmoothing = 0.15f;
/// At 90 the other two angles of a joint cannot be told apart.
constexpr float WidestSpread = 80;

/// A link's angular freedoms. The first turns with the joint's own body, the last with the connected one.
enum Freedom { Twist = 3, Spread, Bend };

btTransform PoseOf(const Object& object) { return ToBullet(object.Position(), object.Rotation()); }

/// The frame that twists about `along` and bends it to `toward`.
Quat LinkFrame(Vec3 along, Vec3 toward) { return glm::quat_cast(glm::mat3(along, toward, glm::cross(along, toward))); }

/// Bullet counts these angles the other way round.
void SetRange(btGeneric6DofSpring2Constraint& link, Freedom freedom, AngleRange range) {
    // The sign change also swaps the ends: -30 to 90 degrees becomes -90 to 30, so the lower limit
    // stays the lower one.
    link.setLimit(freedom, -glm::radians(range.Max), -glm::radians(range.Min));
}

float AngleOf(const btGeneric6DofSpring2Constraint& link, Freedom freedom) {
    // getAngle counts the three angles from 0, whereas limits count them after the three linear
    // axes, so Bend goes from 5 to 2. It returns what the link last calculated, not necessarily
    // the present angle.
    return -glm::degrees(link.getAngle(freedom - Twist));
}

} // namespace

/// Springs on one body, as motors: each pushes with the spring's force, but never past the speed at which that force
/// would vanish. So a stiff spring on a light bone that drags a heavy body stays calm.
class Tie::Drive final : public btTypedConstraint {
public:
    // One direction to push in, either linear or angular, with the other axis left zero. Stretch
    // is how far the body has to go along it, in metres or radians, and RestSpeed the speed it
    // should have once there.
    struct Motor {
        Vec3 LinearAxis;
        Vec3 AngularAxis;
        float Stretch = 0;
        float RestSpeed = 0;
    };

    // With one body given, Bullet puts its fixed body on the other side, so nothing else feels a
    // push back.
    explicit Drive(btRigidBody& body) : btTypedConstraint(D6_CONSTRAINT_TYPE, body) {}

    void Clear() { _rows.clear(); }
    void Add(const Motor& motor, JointSpring spring, float seconds) {
        // How much the force falls per unit of speed: the damper's part, plus the spring's loss of
        // stretch during the step. With spring 100, damper 9 and 0.01 seconds it is 10.
        const float resistance = spring.Damper + spring.Spring * seconds;
        // Without spring or damper there is nothing to push with, and the division below would be
        // by zero.
        if (resistance <= 0) return;
        const float speed = ToBullet(motor.LinearAxis).dot(m_rbA.getLinearVelocity()) +
                            ToBullet(motor.AngularAxis).dot(m_rbA.getAngularVelocity());
        // The speed at which the force vanishes. In the same example a stretch of 0.2 gives 100 *
        // 0.2 / 10 = 2.
        const float pull = spring.Spring * motor.Stretch / resistance;
        const float target = motor.RestSpeed + Clamp(pull, -FastestPull, FastestPull);
        // The force at the present speed, times the step. From rest that is 2 * 10 * 0.01 = 0.2,
        // which is the spring's force of 20 over 0.01 seconds.
        _rows.push_back({motor, target, std::abs(target - speed) * resistance * seconds});
    }

private:
    struct Row {
        Motor Axes;
        float TargetSpeed;
        float LargestImpulse;
    };

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(_rows.size()), 0}; }
    void getInfo2(btConstraintInfo2* info) override {
        int offset = 0;
        for (const Row& row : _rows) {
            std::copy_n(&row.Axes.LinearAxis.x, 3, info->m_J1linearAxis + offset);
            std::copy_n(&row.Axes.AngularAxis.x, 3, info->m_J1angularAxis + offset);
            // Bullet takes this as the speed wanted along the row, and the limits as impulses.
            info->m_constraintError[offset] = row.TargetSpeed;
            info->m_lowerLimit[offset] = -row.LargestImpulse;
            info->m_upperLimit[offset] = row.LargestImpulse;
            offset += info->rowskip;
        }
    }
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

    std::vector<Row> _rows;
};

Tie::End::End(btDynamicsWorld& world, const RigidBody* body, Object& object)
    : Followed(object), Dynamic(DynamicBody::Of(body)) {
    if (!Dynamic) StandIn.emplace(world, PoseOf(object));
}

btTransform Tie::End::ToLocal(Vec3 point, Quat rotation) const {
    // Measured from the object's pose, not from where Bullet has the body, since the joint's
    // points are given by objects too.
    return (Dynamic ? Dynamic->FrameOfObject() : PoseOf(*Followed)).inverse() * ToBullet(point, rotation);
}

bool Tie::End::IsStale(const RigidBody* body) const {
    // An end is also stale when its object has become dynamic or has ceased to be.
    return !Followed || DynamicBody::Of(body) != Dynamic || (Dynamic && Dynamic->IsStale());
}

bool Tie::IsNeeded(const Joint& joint) {
    if (DynamicBody::Of(joint.ConnectedBody())) return true;
    // A spring drives its connected body alone, so it is of no use unless that one is dynamic.
    if (!DynamicBody::Of(joint.OwnBody()) || dynamic_cast<const SpringJoint*>(&joint)) return false;
    // Here only the joint's own body is dynamic. A kinematic partner must be running, and without
    // a partner only a hinge is tied, to the parent object.
    return joint.ConnectedBody() ? joint.ConnectedBody()->IsRunning()
                                 : dynamic_cast<const HingeJoint*>(&joint) != nullptr;
}

Tie::Tie(btDynamicsWorld& world, Joint& joint)
    : _world(world), _joint(joint), _revision(joint.Revision()), _own(world, joint.OwnBody(), joint.Owner()),
      _connected(world, joint.ConnectedBody(),
                 joint.ConnectedBody() ? joint.ConnectedBody()->Owner() : *joint.Owner().Parent()) {
    if (const auto* limb = dynamic_cast<LimbJoint*>(&joint))
        TieLimb(*limb);
    else if (const auto* hinge = dynamic_cast<HingeJoint*>(&joint))
        TieHinge(*hinge);
    else if (const auto* locked = dynamic_cast<LockedJoint*>(&joint))
        TieLocked(*locked);
    else
        AddDrive(_connected.Body());
}

Tie::~Tie() {
    if (_link) _world.removeConstraint(_link.get());
    if (_drive) _world.removeConstraint(_drive.get());
}

bool Tie::IsStale() const {
    // The joint is checked first, as everything after it reads from the joint.
    return !_joint || !_joint->IsRunning() || _joint->Revision() != _revision || !IsNeeded(*_joint) ||
           _own.IsStale(_joint->OwnBody()) || _connected.IsStale(_joint->ConnectedBody());
}

void Tie::BeginStep() {
    for (const auto& [end, other] : {std::pair(&_own, &_connected), std::pair(&_connected, &_own)}) {
        if (!end->StandIn) continue;
        end->StandIn->Aim(PoseOf(*end->Followed), FastestAnchor);
        if (end->StandIn->IsMoving()) other->Dynamic->WakeUp();
    }
}

void Tie::BeginSubstep(float share, float seconds) {
    for (End* end : {&_own, &_connected})
        if (end->StandIn) end->StandIn->Glide(share);
    if (!_drive) return;
    // The rows hold speeds and impulses of one substep, so none may carry over to the next.
    _drive->Clear();
    if (const auto* spring = dynamic_cast<SpringJoint*>(_joint.Get())) DriveSpring(*spring, seconds);
    if (const auto* hinge = dynamic_cast<HingeJoint*>(_joint.Get())) DriveHinge(*hinge, seconds);
}

void Tie::Link(Vec3 connectedPoint, Quat connectedRotation, Quat ownRotation) {
    // The connected body is the link's A and the joint's own body its B; the sign of the angles
    // and the frame read in DriveHinge depend on this order.
    _link = std::make_unique<btGeneric6DofSpring2Constraint>(
        _connected.Body(), _own.Body(), _connected.ToLocal(connectedPoint, connectedRotation),
        _own.ToLocal(_joint->Owner().TransformPoint(_joint->Anchor()), ownRotation));
    // Linked bodies do not collide with each other, as they usually overlap at the joint.
    _world.addConstraint(_link.get(), true);
}

void Tie::TieLocked(const LockedJoint& joint) {
    const Quat rotation = joint.Owner().Rotation();
    Link(_connected.Followed->TransformPoint(joint.ConnectedAnchor()), rotation, rotation);
    _link->setLinearLowerLimit(ToBullet(Vec3(-joint.Slack())));
    _link->setLinearUpperLimit(ToBullet(Vec3(joint.Slack())));
    // For Bullet, a lower limit above the upper one leaves an axis free. SetRange turns this into
    // 1 and -1 radians' worth of degrees, still in that order.
    constexpr AngleRange Unlimited{1, -1};
    for (const Freedom freedom : {Twist, Spread, Bend}) SetRange(*_link, freedom, Unlimited);
}

void Tie::TieHinge(const HingeJoint& joint) {
    const Object& object = joint.Owner();
    const Vec3 along = geometry::Perpendicular(joint.Axis());
    // The third axis of this frame comes out as the hinge's axis, so Bend is the turn about it.
    const Quat frame = LinkFrame(along, glm::cross(joint.Axis(), along));
    // The connected side takes the parent's rotation, so the angle is zero when the object is not
    // turned against its parent, whatever its pose when the tie is made.
    Link(object.TransformPoint(joint.Anchor()), object.Parent()->Rotation() * frame, object.Rotation() * frame);
    SetRange(*_link, Twist, {});
    SetRange(*_link, Spread, {});
    SetRange(*_link, Bend, joint.Limits());
    if (_own.Dynamic) AddDrive(_own.Body());
}

void Tie::TieLimb(const LimbJoint& joint) {
    const Object& object = joint.Owner();
    const LimbFreedom& limb = joint.Freedom();
    const Quat frame = LinkFrame(limb.Along, limb.Toward);
    // Pinned where it is now: bones without a body may lie between the two, in any pose.
    Link(object.TransformPoint(joint.Anchor()), _connected.Followed->Rotation() * frame, object.Rotation() * frame);
    for (const auto& [freedom, range] :
         {std::pair(Twist, AngleRange{-limb.Twist, limb.Twist}),
          std::pair(Spread, AngleRange{-limb.Spread, limb.Spread}), std::pair(Bend, limb.Bend)}) {
        // The link calculated its angles when it was built, so this is the limb's present angle.
        // Limits are widened to include it: with -20 to 20 and a limb at 35, the range becomes -20
        // to 35, and the limb is not snapped back.
        float angle = AngleOf(*_link, freedom);
        if (freedom == Spread) angle = Clamp(angle, -WidestSpread, WidestSpread);
        // A locked freedom keeps the present angle, not the one in its range.
        const bool isLocked = range.Min == range.Max;
        SetRange(*_link, freedom,
                 isLocked ? AngleRange{angle, angle}
                          : AngleRange{std::min(range.Min, angle), std::max(range.Max, angle)});
        // The motor's target speed stays at zero, so with its force limited it acts as friction in
        // the joint.
        _link->enableMotor(freedom, !isLocked);
        _link->setMaxMotorForce(freedom, limb.Friction);
    }
}

void Tie::AddDrive(btRigidBody& body) {
    _drive = std::make_unique<Drive>(body);
    _world.addConstraint(_drive.get());
}

void Tie::DriveSpring(const SpringJoint& joint, float seconds) {
    const btRigidBody& holder = _own.Body();
    // The objects do not move during the substeps, but the bodies do. Taking the anchor into the
    // holder's frame and out again through its Bullet transform gives its place in the simulation
    // now.
    const Vec3 anchor = FromBullet(holder.getWorldTransform()(
        _own.ToLocal(joint.Owner().TransformPoint(joint.Anchor()), joint.Owner().Rotation()).getOrigin()));
    const Vec3 stretch = anchor - FromBullet(_connected.Body().getCenterOfMassPosition());
    // Moving from zero by at most FastestPull shortens a longer velocity and keeps its direction.
    const Vec3 holderVelocity = MoveTowards(Vec3(), FromBullet(holder.getLinearVelocity()), FastestPull);
    // A holder that jumps from 0 to 10 shows up as 1.5, then 2.775, so a jerk reaches the spring
    // softened.
    _anchorVelocity = Lerp(_anchorVelocity, holderVelocity, AnchorSmoothing);
    for (const Vec3& direction : {axis::Right, axis::Up, axis::Forward})
        _drive->Add({direction, {}, glm::dot(stretch, direction), glm::dot(_anchorVelocity, direction)}, joint.Spring(),
                    seconds);
}

void Tie::DriveHinge(const HingeJoint& joint, float seconds) {
    if (!joint.UsesSpring()) return;
    // The bodies have moved since the link last calculated its frames, and both the axis and the
    // angle below are read from them.
    _link->calculateTransforms();
    // The third column is the axis of Bend.
    const Vec3 axis = FromBullet(_link->getCalculatedTransformA().getBasis().getColumn(2));
    // At a rest angle of 30 and a present one of 10, the stretch is 20 degrees, or about 0.35
    // radians.
    _drive->Add({{}, axis, glm::radians(joint.RestAngle() - AngleOf(*_link, Bend))}, joint.Spring(), seconds);
}

} // namespace engine

/*
 * Mirrors one RigidBody as a Bullet body whose frame sits at the centre of its colliders' bounds.
 * BeginStep carries teleports, sleep and velocities into Bullet, ApplyGravityAndDrag adjusts the
 * speeds, and EndStep copies the outcome back. Show then blends the last two poses onto the object
 * and notes what it wrote; an object found elsewhere later has been teleported. Once IsStale is
 * true, the mirror no longer fits its source.
 */
#include "engine/physics/simulation/dynamic_body.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float SamePlace = 1e-3f;
constexpr float ReachMargin = 0.25f;
constexpr float SmallestSize = 0.05f;
constexpr float FastestSpeed = 50;
constexpr float FastestSpin = 30;
constexpr float RestingSpeed = 0.08f;
constexpr float RestingSpin = 0.4f;
/// A long thin body would spin about its length faster than the solver can follow.
constexpr float LeastInertiaShare = 0.5f;

struct Compound {
    // The compound shape holds bare pointers to its children, so the parts must live as long as it
    // does.
    std::vector<SolidShape> Parts;
    btCompoundShape Shape{false};
};

// Gives 0 for a frozen axis and 1 for a free one, to multiply speeds by.
Vec3 Freedom(glm::bvec3 isFrozen) { return Vec3(1) - Vec3(isFrozen); }

btVector3 Limited(Vec3 vector, float longest) { return ToBullet(MoveTowards(Vec3(), vector, longest)); }

} // namespace

DynamicBody::DynamicBody(btDynamicsWorld& world, RigidBody& source)
    : Solid(world), _source(source), _scale(source.Owner().Scale()) {
    // The test of Body() leaves out colliders that belong to another rigid body further down.
    for (const Handle<Collider>& collider : source.Owner().GetAllInChildren<Collider>())
        if (collider->IsRunning() && !collider->IsTrigger() && collider->Body() == &source)
            _colliders.push_back(collider);
    _revision = source._revision;
    // The first collider's layer stands for the whole body.
    _layer = (_colliders.empty() ? source.Owner() : _colliders[0]->Owner()).GetLayer();
    _meets = physics::LayersCollidingWith(_layer);

    // Comes first, because it sets the centre of mass that FrameOfObject uses and the size that
    // SetUpMotion uses.
    std::shared_ptr<btCollisionShape> shape = GatherShape();
    _previous = FrameOfObject();
    Enter(std::move(shape), _previous, source.Mass(), _layer, _meets);
    SetUpMotion();
    NoteShownPose();
    source._simulated = this;
}

DynamicBody::~DynamicBody() {
    if (_source) _source->_simulated = nullptr;
}

bool DynamicBody::IsStale() const {
    // Tested first, since the lines below read the source.
    if (!_source || !_source->IsRunning() || _source->_revision != _revision) return true;
    const Layer layer = (_colliders.empty() ? _source->Owner() : _colliders[0]->Owner()).GetLayer();
    return layer != _layer || physics::LayersCollidingWith(layer) != _meets ||
           Distance(_scale, _source->Owner().Scale()) > SamePlace;
}

void DynamicBody::WakeUp() {
    _source->WakeUp();
    Body().activate();
}

btTransform DynamicBody::FrameOfObject() const {
    const Object& object = _source->Owner();
    // The offset was measured with the scale already in it, so it is only rotated.
    return ToBullet(object.Position() + object.Rotation() * _centerOfMass, object.Rotation());
}

int DynamicBody::Depth() const {
    int depth = 0;
    for (const Object* object = &_source->Owner(); object; object = object->Parent()) ++depth;
    return depth;
}

void DynamicBody::BeginStep() {
    // Must precede the rest: a teleport wakes the source and changes the pose that is stored as
    // _previous below.
    FollowTeleport();
    btRigidBody& body = Body();
    RigidBody& source = *_source;
    if (source._isSleeping) body.forceActivationState(ISLAND_SLEEPING);
    if (!source._isSleeping && !body.isActive()) body.activate();

    // Taking the impulse out empties it, so it acts in one step only.
    const Vec3 spin = FromBullet(body.getInvInertiaTensorWorld() * ToBullet(std::exchange(source._torqueImpulse, {})));
    body.setLinearVelocity(Limited(source._velocity, FastestSpeed));
    body.setAngularVelocity(Limited(source._angularVelocity + spin, FastestSpin));
    _previous = body.getWorldTransform();

    btVector3 min;
    btVector3 max;
    body.getAabb(min, max);
    // Covers the way the body can go in this step: at speed 50 and 0.02 seconds, 1 plus the fixed
    // 0.25.
    const float margin = ReachMargin + body.getLinearVelocity().length() * Time::FixedDelta;
    _reach = geometry::Extent{FromBullet(min), FromBullet(max)}.Grown(Vec3(margin));
}

void DynamicBody::ApplyGravityAndDrag(float seconds) {
    btRigidBody& body = Body();
    if (!body.isActive()) return;
    const btVector3 fall(0, _source->UsesGravity() ? -physics::Gravity * seconds : 0, 0);
    // Dividing, where a subtraction would overshoot, keeps any drag stable.
    body.setLinearVelocity((body.getLinearVelocity() + fall) * body.getLinearFactor() /
                           (1 + _source->Drag() * seconds));
    // At a spin of 6, a drag of 100 and 0.02 seconds this leaves 2, where subtracting would leave
    // -6.
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor() /
                            (1 + _source->AngularDrag() * seconds));
}

void DynamicBody::EndStep() {
    _source->_velocity = FromBullet(Body().getLinearVelocity());
    _source->_angularVelocity = FromBullet(Body().getAngularVelocity());
    // Takes over Bullet's own decision to rest; otherwise the next BeginStep would wake the body
    // again.
    _source->_isSleeping = !Body().isActive();
}

void DynamicBody::FollowTeleport() {
    if (IsWhereShown()) return;
    // Starting from the new pose keeps Show from blending across the jump.
    _previous = FrameOfObject();
    Place(_previous);
    NoteShownPose();
    WakeUp();
}

void DynamicBody::Show() {
    const btTransform& current = Body().getWorldTransform();
    const bool isAtRest = _previous == current;
    // The first call after coming to rest must still write, because the last pose shown may lie
    // partway through the blend.
    if (isAtRest && _isShownAtRest && IsWhereShown()) return;
    _isShownAtRest = isAtRest;
    const btTransform pose = Blend(_previous, current, Time::FixedFraction());
    // Steps back from the centre of mass to the object's origin.
    _source->Owner().SetPose(FromBullet(pose(ToBullet(-_centerOfMass))), FromBullet(pose.getRotation()));
    // Without this the next step would take the body's own movement for a teleport.
    NoteShownPose();
}

std::shared_ptr<btCollisionShape> DynamicBody::GatherShape() {
    const auto compound = std::make_shared<Compound>();
    const btTransform toLocal = ToBullet(_source->Owner().Position(), _source->Owner().Rotation()).inverse();
    std::optional<geometry::Extent> bounds;
    for (const Handle<Collider>& collider : _colliders) {
        SolidShape& part = compound->Parts.emplace_back(SolidShape::OfHull(*collider));
        part.Pose = toLocal * part.Pose;
        btVector3 min;
        btVector3 max;
        part.Shape->getAabb(part.Pose, min, max);
        const geometry::Extent extent{FromBullet(min), FromBullet(max)};
        // The first part is joined with itself, so that no empty box draws the bounds towards the
        // origin.
        bounds = extent.Joined(bounds.value_or(extent));
    }
    _centerOfMass = bounds.value_or(geometry::Extent()).Center();
    // Keeps flat or empty bodies from having no thickness, and with it no inertia.
    _size = glm::max(bounds.value_or(geometry::Extent()).Size(), Vec3(SmallestSize));
    // Needs a second pass, as the centre is known only after all parts are measured.
    for (SolidShape& part : compound->Parts) {
        part.Pose.getOrigin() -= ToBullet(_centerOfMass);
        compound->Shape.addChildShape(part.Pose, part.Shape.get());
    }
    // Shares ownership of the whole compound, parts included.
    return {compound, &compound->Shape};
}

void DynamicBody::SetUpMotion() {
    btRigidBody& body = Body();
    // The inertia of a solid box: mass 12 and sides 1, 2, 3 give 13, 10, 5. The floor of half the
    // largest then lifts the 5 to 6.5.
    const Vec3 inertia = (Vec3(SqrLength(_size)) - _size * _size) * (_source->Mass() / 12);
    const float leastInertia = LeastInertiaShare * std::max({inertia.x, inertia.y, inertia.z});
    body.setMassProps(_source->Mass(), ToBullet(glm::max(inertia, Vec3(leastInertia))));
    // Brings the world tensor up to date, which BeginStep reads to turn torque into spin.
    body.updateInertiaTensor();
    body.setLinearFactor(ToBullet(Freedom(_source->_frozenAxes.Position)));
    body.setAngularFactor(ToBullet(Freedom(_source->_frozenAxes.Rotation)));
    body.setSleepingThresholds(RestingSpeed, RestingSpin);

    // Once it moves by half its thickness in a step, its path is swept, lest it pass through thin ground.
    const float halfThickness = std::min({_size.x, _size.y, _size.z}) / 2;
    body.setCcdMotionThreshold(halfThickness);
    body.setCcdSweptSphereRadius(_colliders.empty() ? 0 : halfThickness / 2);
}

bool DynamicBody::IsWhereShown() const {
    const Object& object = _source->Owner();
    const Quat turn = glm::conjugate(_shownRotation) * object.Rotation();
    // The vector part's length is the sine of half the angle, so turns under about 0.11 degrees
    // pass as none. It is the same for a quaternion and its negative.
    return Distance(object.Position(), _shownPosition) < SamePlace && Length(Vec3(turn.x, turn.y, turn.z)) < SamePlace;
}

void DynamicBody::NoteShownPose() {
    _shownPosition = _source->Owner().Position();
    _shownRotation = _source->Owner().Rotation();
}

} // namespace engine

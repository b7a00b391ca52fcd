#include "engine/navigation/nav_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float SamePlace = 0.01f;
constexpr float ArrivalGap = 0.03f;
constexpr float SightRange = 3;
constexpr float ShortcutRange = 12;
constexpr float LeastTurningSpeed = 0.15f;
/// Of the acceleration, leaving some in hand for steering.
constexpr float BrakingShare = 0.5f;

/// An agent is held up while it gains less than this share of the speed it wants.
constexpr float HeldUpShare = 0.3f;
constexpr float LeastPatience = 0.6f;
constexpr float PatiencePerPriority = 0.01f;
constexpr float SqueezeDuration = 1.2f;
constexpr float SqueezedRadiusShare = 0.5f;
/// This close to a goal that a neighbour also wants, being held up is no jam: the place is simply taken.
constexpr float GatheringRange = 4;
constexpr float SharedGoalRange = 1;

void Write(Vec3 value, float* target) { std::copy_n(&value.x, 3, target); }

} // namespace

bool NavAgent::SetDestination(Vec3 point) {
    if (!IsRunning()) return false;
    if (!_destination || Distance(*_destination, point) > SamePlace) {
        _destination = point;
        _isPlanned = false;
    }
    return TakePlace() && HasPath();
}

void NavAgent::ResetPath() {
    _destination.reset();
    _remainingDistance = 0;
    if (!_member) return;
    _member->targetState = DT_CROWDAGENT_TARGET_NONE;
    Write({}, _member->dvel);
}

void NavAgent::Warp(Vec3 position) {
    ResetPath();
    LeavePlace();
    Owner().SetPosition(navigation::SamplePosition(position, NavMesh::SnapDistance).value_or(position));
}

void NavAgent::OnEnable() { Crowd::Current().Add(*this); }

void NavAgent::OnDisable() {
    ResetPath();
    LeavePlace();
    Crowd::Current().Remove(*this);
}

/// Joins the crowd where the object stands, and plans if need be. False while there is no mesh under it.
bool NavAgent::TakePlace() {
    const Vec3 position = Owner().Position();
    if (_member && Distance(position, _shownPosition) > SamePlace) LeavePlace();
    if (!_member) {
        const auto onMesh = navigation::SamplePosition(position, NavMesh::SnapDistance);
        _member = onMesh ? Crowd::Current().Admit(*onMesh) : nullptr;
        if (!_member) return false;
        _meshPosition = ToVec3(_member->npos);
        _shownPosition = position;
        _offset = position - _meshPosition;
    }
    if (_destination && !_isPlanned && !PlanPath()) ResetPath();
    return true;
}

void NavAgent::LeavePlace() {
    if (_member) Crowd::Current().Dismiss(*std::exchange(_member, nullptr));
    _isPlanned = false;
    _velocity = {};
    _heldUpTime = _squeezeTime = 0;
}

// Not through the crowd's own queue of requests, which takes frames and would make a chaser stutter.
bool NavAgent::PlanPath() {
    const NavMesh& mesh = *Crowd::Current().Mesh();
    const auto goal = mesh.Nearest(*_destination);
    if (!goal) return false;
    const NavMesh::Route route =
        mesh.FindRoute({_member->corridor.getFirstPoly(), _meshPosition}, *goal, NavMesh::LongestRoute);
    _member->corridor.setCorridor(&route.End.x, route.Polygons.data(), static_cast<int>(route.Polygons.size()));
    // The crowd plans on by itself when a corridor runs out short of this target.
    const NavMesh::Spot target = route.IsCutShort ? *goal : NavMesh::Spot{route.Polygons.back(), route.End};
    _member->targetRef = target.Polygon;
    Write(target.Point, _member->targetPos);
    _member->targetState = DT_CROWDAGENT_TARGET_VALID;
    _isPlanned = true;
    MeasurePath();
    return true;
}

void NavAgent::MeasurePath() {
    const dtPathCorridor& corridor = _member->corridor;
    const std::span polygons(corridor.getPath(), corridor.getPathCount());
    const Vec3 end = ToVec3(corridor.getTarget());
    _remainingDistance = NavPath{Crowd::Current().Mesh()->Straighten(_meshPosition, end, polygons)}.Length();
}

void NavAgent::Steer() {
    const float toGo = _remainingDistance - _settings.StoppingDistance - ArrivalGap;
    const float brakingSpeed = std::sqrt(2 * BrakingShare * _settings.Acceleration * std::max(toGo, 0.0f));
    const bool isSqueezing = _squeezeTime > 0;

    dtCrowdAgentParams& parameters = _member->params;
    parameters.radius = _settings.Radius * (isSqueezing ? SqueezedRadiusShare : 1);
    parameters.maxAcceleration = _settings.Acceleration;
    parameters.maxSpeed = _isStopped ? 0 : std::min(_settings.Speed, brakingSpeed);
    // One that sees no neighbours is not pushed by them either.
    parameters.collisionQueryRange = isSqueezing || _isStopped ? 0 : SightRange;
    parameters.pathOptimizationRange = ShortcutRange;
    parameters.obstacleAvoidanceType = static_cast<unsigned char>(_settings.Avoidance);
    parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Alone, it needs no avoidance, which would only make it shy of walls and slow at its goal.
    if (_settings.Avoidance != AvoidanceQuality::None && parameters.maxSpeed > 0 && _member->nneis > 0)
        parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    if (_isStopped) Write({}, _member->vel);
}

void NavAgent::Follow(float seconds) {
    const Vec3 reached = ToVec3(_member->npos);
    _velocity = (reached - _meshPosition) / seconds;
    _meshPosition = reached;
    _offset = MoveTowards(_offset, Vec3(), Length(_velocity) * seconds);
    if (_velocity != Vec3()) Owner().SetPosition(_meshPosition + _offset);
    _shownPosition = Owner().Position();
    if (!_destination) return;

    const Vec3 heading = Flat(ToVec3(_member->vel));
    if (_settings.AngularSpeed > 0 && Length(heading) > LeastTurningSpeed)
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), _settings.AngularSpeed * seconds));
    MeasurePath();
    WatchForJam(seconds);
}

void NavAgent::WatchForJam(float seconds) {
    _squeezeTime = std::max(_squeezeTime - seconds, 0.0f);
    const Vec3 wanted = ToVec3(_member->dvel);
    const bool isHeldUp = glm::dot(_velocity, wanted) < HeldUpShare * SqrLength(wanted) && !IsWaitingItsTurn();
    // It forgets only slowly, or shuffling to and fro would pass for getting on.
    _heldUpTime = std::max(_heldUpTime + (isHeldUp ? seconds : -seconds / 2), 0.0f);
    if (_heldUpTime < LeastPatience + PatiencePerPriority * _settings.AvoidancePriority) return;
    _heldUpTime = 0;
    _squeezeTime = SqueezeDuration;
}

bool NavAgent::IsWaitingItsTurn() const {
    if (_remainingDistance > GatheringRange) return false;
    const Vec3 goal = ToVec3(_member->targetPos);
    return std::ranges::any_of(std::span(_member->neis, _member->nneis), [&](const dtCrowdNeighbour& neighbour) {
        const dtCrowdAgent& other = Crowd::Current().Member(neighbour.idx);
        return other.targetState == DT_CROWDAGENT_TARGET_VALID &&
               Distance(ToVec3(other.targetPos), goal) < SharedGoalRange &&
               Distance(ToVec3(other.npos), goal) < Distance(_meshPosition, goal);
    });
}

} // namespace engine

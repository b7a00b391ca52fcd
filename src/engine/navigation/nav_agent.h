#pragma once

#include "engine/scene/behaviour.h"

#include <optional>

struct dtCrowdAgent;

namespace engine {

/// How much work an agent puts into steering round others. With None it is only jostled by them.
enum class AvoidanceQuality { None, Low, Medium, Good, High };

struct NavAgentSettings {
    float Radius = 0.3f;
    float Speed = 1.5f;
    float Acceleration = 8;
    float AngularSpeed = 360; ///< Degrees a second at which it turns to where it walks; 0 leaves the rotation alone.
    float StoppingDistance = 0;
    AvoidanceQuality Avoidance = AvoidanceQuality::Good;
    int AvoidancePriority = 50; ///< 0..99. In a jam the lowest number goes first.
};

/// Walks its object over the navigation mesh, round other running agents and obstacles. One that is held up for
/// a second or so squeezes past, so no queue or gate stays jammed. Setting the object's position warps it.
/// Disabling it forgets the destination and leaves the object to the game.
class NavAgent final : public Behaviour {
public:
    explicit NavAgent(const NavAgentSettings& settings = {}) : _settings(settings) {}

    /// Finds the path at once; if the point cannot be reached, to the nearest place that can. Cheap to repeat.
    /// False if the agent is not running, or either end is nowhere near the mesh.
    bool SetDestination(Vec3 point);
    void ResetPath();
    bool HasPath() const { return _destination.has_value(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const { return _remainingDistance; }
    Vec3 Velocity() const { return _velocity; }

    /// Puts the object on the walkable point nearest to `position`, and forgets the destination.
    void Warp(Vec3 position);
    /// A stopped agent stands fast and keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    const NavAgentSettings& Settings() const { return _settings; }
    float Speed() const { return _settings.Speed; }
    void SetSpeed(float speed) { _settings.Speed = speed; }
    void SetAngularSpeed(float speed) { _settings.AngularSpeed = speed; }
    void SetStoppingDistance(float distance) { _settings.StoppingDistance = distance; }
    void SetAvoidance(AvoidanceQuality quality) { _settings.Avoidance = quality; }
    void SetAvoidancePriority(int priority) { _settings.AvoidancePriority = priority; }

private:
    friend class Crowd;

    void OnEnable() override;
    void OnDisable() override;

    bool TakePlace();
    void LeavePlace();
    bool PlanPath();
    void MeasurePath();
    void Steer();
    void Follow(float seconds);
    void WatchForJam(float seconds);
    bool IsWaitingItsTurn() const;

    NavAgentSettings _settings;
    std::optional<Vec3> _destination;
    bool _isPlanned = false;
    bool _isStopped = false;
    float _remainingDistance = 0;
    Vec3 _velocity;

    dtCrowdAgent* _member = nullptr;
    Vec3 _meshPosition;
    Vec3 _shownPosition;
    /// From the mesh to an object that started off it; walked off rather than jumped.
    Vec3 _offset;
    float _heldUpTime = 0;
    float _squeezeTime = 0;
};

} // namespace engine

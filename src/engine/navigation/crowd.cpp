/*
 * Moves agents over the loaded mesh by stepping a Detour crowd once a frame. Run gives obstacles
 * and agents their places, lets the agents steer, updates all members together, and then has each
 * agent follow its member. Agents keep raw pointers to members inside the crowd, so they must
 * leave before it is replaced.
 */
#include "engine/navigation/crowd.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"

namespace engine {
namespace {

constexpr int MostMembers = 384;
constexpr float LargestRadius = 1;
constexpr float MemberHeight = 2;

/// How finely an agent tries out velocities.
struct Sampling {
    AvoidanceQuality Quality;
    unsigned char Directions;
    unsigned char Rings;
    unsigned char Refinements;
};
constexpr Sampling Samplings[] = {{AvoidanceQuality::Low, 5, 2, 1},
                                  {AvoidanceQuality::Medium, 5, 2, 2},
                                  {AvoidanceQuality::Good, 7, 2, 3},
                                  {AvoidanceQuality::High, 7, 3, 3}};

} // namespace

void Crowd::Load(std::string_view bytes) {
    // Built before anything is touched: if this throws, the old mesh and crowd stay in use.
    auto mesh = std::make_unique<NavMesh>(bytes);
    for (NavAgent* agent : _agents) agent->LeavePlace();
    for (NavObstacle* obstacle : _obstacles) obstacle->LeavePlace();
    // The old crowd goes before the old mesh, whose polygons it points to.
    _members = std::make_unique<dtCrowd>();
    _mesh = std::move(mesh);
    _members->init(MostMembers, LargestRadius, &_mesh->Polygons());

    dtObstacleAvoidanceParams avoidance = *_members->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    for (const Sampling& sampling : Samplings) {
        avoidance.adaptiveDivs = sampling.Directions;
        avoidance.adaptiveRings = sampling.Rings;
        avoidance.adaptiveDepth = sampling.Refinements;
        // The quality's number is the slot that NavAgent::Steer names in obstacleAvoidanceType.
        _members->setObstacleAvoidanceParams(static_cast<int>(sampling.Quality), &avoidance);
    }
}

dtCrowdAgent* Crowd::Admit(Vec3 position) {
    const dtCrowdAgentParams parameters{.height = MemberHeight};
    const int index = _members->addAgent(&position.x, &parameters);
    return index < 0 ? nullptr : _members->getEditableAgent(index);
}

// Detour removes by index, which is the member's distance from member 0 in the crowd's array.
void Crowd::Dismiss(const dtCrowdAgent& member) { _members->removeAgent(static_cast<int>(&member - &Member(0))); }

void Crowd::Run(Phase phase) {
    // No time passing means no step at all, since Follow divides by the seconds.
    if (phase != Phase::Navigation || !_mesh || _agents.empty() || Time::Delta() <= 0) return;
    for (NavObstacle* obstacle : _obstacles) obstacle->TakePlace();
    for (NavAgent* agent : _agents)
        if (agent->TakePlace()) agent->Steer();
    _members->update(Time::Delta(), nullptr);
    for (NavAgent* agent : _agents)
        if (agent->_member) agent->Follow(Time::Delta());
}

} // namespace engine

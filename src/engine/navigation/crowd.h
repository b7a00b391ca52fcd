#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

#include <DetourCrowd.h>

namespace engine {

class NavAgent;
class NavObstacle;

/// Holds the navigation mesh, and once a frame moves the running agents among each other and the obstacles.
class Crowd final : public Module {
public:
    static Crowd& Current() { return World::Get<Crowd>(); }

    void Load(std::string_view bytes);
    /// Null until one is loaded.
    const NavMesh* Mesh() const { return _mesh.get(); }

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }
    void Add(NavObstacle& obstacle) { _obstacles.push_back(&obstacle); }
    void Remove(NavObstacle& obstacle) { std::erase(_obstacles, &obstacle); }

    /// A new member that others steer round, and that itself neither moves nor sees. Null if the crowd is full.
    dtCrowdAgent* Admit(Vec3 position);
    void Dismiss(const dtCrowdAgent& member);
    const dtCrowdAgent& Member(int index) const { return *_members->getAgent(index); }

private:
    void Run(Phase phase) override;

    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<dtCrowd> _members;
    std::vector<NavAgent*> _agents;
    std::vector<NavObstacle*> _obstacles;
};

} // namespace engine

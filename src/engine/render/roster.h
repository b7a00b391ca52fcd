#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

/// Base of a behaviour `T` that drawing must find: All lists those that are running, oldest first.
template <class T> class Rostered : public Behaviour {
public:
    static const std::vector<T*>& All() { return World::Get<Roster>().Members; }

protected:
    void OnEnable() override { World::Get<Roster>().Members.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(World::Get<Roster>().Members, static_cast<T*>(this)); }

private:
    /// Plain pointers are safe here, since a behaviour is always disabled before it is destroyed.
    struct Roster final : Module {
        std::vector<T*> Members;
    };
};

} // namespace engine

#pragma once

#include "engine/scene/world.h"

#include <string>

namespace platform {

/// Opens web pages and store listings outside the game.
class LinkOpener : public engine::Module {
public:
    static LinkOpener& Current() { return engine::World::Get<LinkOpener>(); }

    virtual void Open(const std::string& address) = 0;
};

} // namespace platform

#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

class NPC;

/// Where those who were let in live until a convoy takes them.
class CampZone final : public engine::Behaviour {
public:
    /// It has been evacuated, and is to be taken away.
    static inline engine::Event<NPC&> OnReleaseNPC;
};

} // namespace sequora

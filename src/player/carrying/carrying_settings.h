#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// settings/player/carrying.json: how a body hangs from the player's hands while it is carried.
struct CarryingSettings {
    /// The drag of every bone of the body is multiplied by this while it is carried, so that it hangs calm.
    float GrabbedBodyDrag = 10;
    /// Force per metre, and per metre a second, with which the carry point holds the part that was taken.
    float Spring = 5200;
    float Damper = 380;
    /// Where the body is held, from the eye: right, up and forward in metres.
    engine::Vec3 CarryPoint{0, -0.55f, 1.05f};
    /// Seconds over which the hold fades when the body is let go.
    float ReleaseTime = 0.2f;
    /// A body caught on something, held back farther than this many metres from the carry point for longer than
    /// SlipTime seconds, slips from the hands rather than be carried on from afar. One caught on a table or a post
    /// a few metres back is still pulled free.
    float SlipDistance = 8;
    float SlipTime = 1;
    ENGINE_FIELDS(GrabbedBodyDrag, Spring, Damper, CarryPoint, ReleaseTime, SlipDistance, SlipTime)

    static const CarryingSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

} // namespace sequora

#pragma once

#include "economy/collectables/destroyable_object.h"

namespace sequora {

/// A giant bauble of the Christmas hunt: it shatters with a tinkle when shot or struck.
class ChristmasDestroyableObject final : public DestroyableObject {
public:
    static inline engine::Event<ChristmasDestroyableObject&> OnDestroyChristmasObject;

    /// On an object at one of the level's target anchors.
    static ChristmasDestroyableObject& Build(engine::Object& object);

    void Destroy() override;
    void Load(bool isAlive) { isAlive ? Activate() : Deactivate(); }
};

/// A carved pumpkin of the Halloween hunt: it bursts with a squelch.
class HalloweenDestroyableObject final : public DestroyableObject {
public:
    static inline engine::Event<HalloweenDestroyableObject&> OnDestroyHalloweenObject;

    static HalloweenDestroyableObject& Build(engine::Object& object);

    void Destroy() override;
    void Load(bool isAlive) { isAlive ? Activate() : Deactivate(); }
};

} // namespace sequora

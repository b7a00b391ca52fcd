#pragma once

#include "economy/collectables/collectable.h"

namespace engine {
class Collider;
class Outline;
} // namespace engine

namespace sequora {

/// The banknotes that an NPC holds out at the check point. The first bribe of a game pays at once; every later one
/// pays when the player has watched an ad for it.
class BribeMoneyCollectable final : public Collectable {
public:
    static inline engine::Event<BribeMoneyCollectable&> OnCollectBribe;

    static BribeMoneyCollectable& Build(engine::Object& object);

    /// Held out, and ready to be taken.
    void SetAmount(int amount);
    int Amount() const { return _amount; }

    bool IsReadyToCollect() const override { return _isReady; }
    std::string GetCollectableName() const override;
    /// After the first bribe, taking one is watching an ad.
    CursorIconTypes GetCursorIconType() const override;
    void StartLooking() override;
    void StopLooking() override;
    void Collect() override;

private:
    void OnEnable() override;

    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::Outline> _outline;
    int _amount = 0;
    bool _isReady = false;
};

} // namespace sequora

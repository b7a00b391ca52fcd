#pragma once

#include "economy/collectables/collectable.h"

namespace engine {
class Collider;
class Outline;
} // namespace engine

namespace sequora {

class SymptomObject;
struct BaggageCollectableSO;

/// One item out of a searched bag, on the table. Confiscating it pays for contraband and costs for an ordinary
/// item, unless the item bears fingerprints that were found.
class BaggageCollectable final : public Collectable {
public:
    static inline engine::Event<BaggageCollectable&> OnConfiscate;
    /// An item with fingerprints has landed.
    static inline engine::Event<BaggageCollectable&> OnPlaceSymptomItem;
    static inline engine::Event<> OnConfiscateContraband;
    static inline engine::Event<> OnCollectLabBaggage;

    /// Builds the item's model in `object`, not yet ready to be taken.
    static BaggageCollectable& Build(engine::Object& object, const BaggageCollectableSO& config);

    const BaggageCollectableSO& BaggageConfig() const { return *_config; }
    bool IsContraband() const;
    /// Fingerprints that the ultraviolet light shows, which count as a symptom of the bag's owner.
    void SetVirusState(bool hasVirus);
    engine::Handle<SymptomObject> Symptom() const { return _symptom; }
    /// Landed: it may be looked at and taken.
    void EnableActiveState();
    /// Back into the bag: it can no longer be taken.
    void DisableActiveState();

    bool IsReadyToCollect() const override { return _isReady; }
    bool IsBaggage() const override { return true; }
    std::string GetCollectableName() const override;
    std::string GetPriceText() const override;
    void StartLooking() override;
    void StopLooking() override;
    void Collect() override;

private:
    void AddToResources();

    const BaggageCollectableSO* _config = nullptr; ///< An entry of the items list, which outlives every scene.
    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::Outline> _outline;
    engine::Handle<engine::Object> _model;
    engine::Handle<SymptomObject> _symptom;
    bool _isReady = false;
};

} // namespace sequora

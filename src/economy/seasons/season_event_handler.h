#pragma once

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

#include <vector>

namespace engine {
class AudioSource;
}

namespace sequora {

class ChristmasDestroyableObject;
class ChristmasTreeCollectable;
class DestroyableObject;
class HalloweenDestroyableObject;
struct SaveData;
struct SeasonSaveData;

/// A seasonal hunt: targets stand about the post until the player breaks them all, which wins a prize. Which
/// targets still stand is saved, so a broken one stays broken across days and loads.
class SeasonEventHandler : public engine::Behaviour {
public:
    int DestroyedCount() const;
    int TotalCount() const { return static_cast<int>(_targets.size()); }
    bool IsInitialized() const { return _isInitialized; }

protected:
    /// The hunt's record in the saved game.
    virtual SeasonSaveData& Record(SaveData& data) const = 0;
    virtual void RaiseCounter(int destroyed, int total) = 0;
    virtual void RaiseComplete() = 0;

    void OnEnable() override;
    /// Stands the targets as the record says, then looks 1 s later whether the hunt is won but unclaimed.
    virtual void OnLoadSave(SaveData& data);
    void OnDestroyTarget();
    /// Writes which targets stand into the record.
    void OnPrepareSave();

    std::vector<engine::Handle<DestroyableObject>> _targets;

private:
    void Complete();
    void CheckCompletion();

    bool _isInitialized = false;
};

/// The Christmas hunt for baubles, with the tree's daily gift, carols and far-off fireworks.
class ChristmasEventHandler final : public SeasonEventHandler {
public:
    /// Targets broken, of all.
    static inline engine::Event<int, int> OnUpdateCounter;
    /// The last target broke, and the prize is unclaimed.
    static inline engine::Event<> OnCompleteTarget;

    static ChristmasEventHandler& Build(engine::Object& object,
                                        std::vector<engine::Handle<ChristmasDestroyableObject>> targets,
                                        ChristmasTreeCollectable& gift);

    ChristmasTreeCollectable& Gift() const { return *_collectable; }

private:
    SeasonSaveData& Record(SaveData& data) const override;
    void RaiseCounter(int destroyed, int total) override { OnUpdateCounter.Raise(destroyed, total); }
    void RaiseComplete() override { OnCompleteTarget.Raise(); }
    void OnEnable() override;
    void OnLoadSave(SaveData& data) override;
    void OnNewDay();
    /// Draws today's gift, or takes it away once it is taken or while the tutorial runs.
    void PrepareTreeGift(SaveData& data);
    void SetMuted(bool isMuted);

    /// The gifts draw from a source of their own, so that the tree changes nothing else that chance decides.
    engine::RandomSource _giftRandom;
    engine::Handle<ChristmasTreeCollectable> _collectable;
    engine::Handle<engine::AudioSource> _christmasAudioSource;
    std::vector<engine::Handle<engine::AudioSource>> _fireworksAudioSource;
};

/// The Halloween hunt for carved pumpkins.
class HalloweenEventHandler final : public SeasonEventHandler {
public:
    static inline engine::Event<int, int> OnUpdateCounter;
    static inline engine::Event<> OnCompleteTarget;

    static HalloweenEventHandler& Build(engine::Object& object,
                                        std::vector<engine::Handle<HalloweenDestroyableObject>> targets);

private:
    SeasonSaveData& Record(SaveData& data) const override;
    void RaiseCounter(int destroyed, int total) override { OnUpdateCounter.Raise(destroyed, total); }
    void RaiseComplete() override { OnCompleteTarget.Raise(); }
    void OnEnable() override;
};

} // namespace sequora

#pragma once

#include "player/tools/consumable.h"

namespace sequora {

class NPC;
struct InjectionSettings;

/// A needle that goes into the NPC looked at: it flies to the nearest bone, plunges, and then takes effect. The body
/// may leave the world meanwhile; the needle then comes away and does nothing.
class Injection : public Consumable {
public:
    /// False, and nothing happens, for nobody looked at, for someone treated so already, fighting or dead, or while
    /// this needle is in use.
    bool TryToUse();
    bool IsUsing() const { return _isUsing; }
    /// Needles of that kind in someone's body now, whose stock is not spent yet.
    static int Running(ConsumableTypes type);

protected:
    explicit Injection(ConsumableTypes type) : Consumable(type) {}

    virtual bool IsTreated(const NPC& npc) const = 0;
    /// The effect, once the plunger is down.
    virtual void FinishUsing(NPC& npc) = 0;
    void Play(const std::string& clip) const;

    /// Builds the model in `object` and wires the parts that every needle has.
    void SetUpNeedle(engine::Object& object, const InjectionSettings& settings);

    const InjectionSettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Object> _plunger;

private:
    void OnDisable() override;
    engine::Routine Inject(engine::Handle<NPC> npc);
    void SetUsing(bool isUsing);
    void ReturnToPool();

    engine::Vec3 _plungerStart{0};
    bool _isUsing = false;
};

} // namespace sequora

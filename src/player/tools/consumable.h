#pragma once

#include "engine/scene/behaviour.h"
#include "player/tools/tool_types.h"

namespace sequora {

/// A single-use tool taken from a pool into the hand as its kind is chosen.
class Consumable : public engine::Behaviour {
public:
    static inline engine::Event<Consumable&> OnConsume;

    ConsumableTypes Type() const { return _type; }
    bool IsThrowed() const { return _isThrowed; }

    /// Whole and ready, as it comes into the hand.
    virtual void Activate();
    /// Leaves the hand for the world.
    virtual void Throw();

protected:
    explicit Consumable(ConsumableTypes type) : _type(type) {}

    void CallConsumeEvent() { OnConsume.Raise(*this); }
    void MarkThrowed() { _isThrowed = true; }

    engine::Handle<engine::Object> _modelContainer;
    engine::Handle<engine::Object> _model;

private:
    ConsumableTypes _type;
    bool _isThrowed = false;
};

} // namespace sequora

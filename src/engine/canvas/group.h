#pragma once

#include "engine/scene/behaviour.h"

namespace engine {

/// Fades and switches a whole subtree of a canvas. The three values are independent: a group at alpha 0 still
/// takes touches. Nested alphas multiply, and a switch that is off holds for everything below.
class Group final : public Behaviour {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// While off, the controls below ignore the touches that they catch.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    /// While off, touches pass through.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocksInput) { _blocksInput = blocksInput; }

    /// Both switches at once.
    void SetTakesInput(bool takesInput) { _isInteractable = _blocksInput = takesInput; }
    /// All three at once.
    void SetShown(bool isShown);

private:
    void OnAttach() override;

    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksInput = true;
};

} // namespace engine

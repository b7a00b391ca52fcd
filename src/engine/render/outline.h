#pragma once

#include "engine/core/color.h"
#include "engine/render/roster.h"

namespace engine {

/// A coloured rim round the solid meshes of its object's tree. It starts switched off.
class Outline final : public Rostered<Outline> {
public:
    explicit Outline(Color tint = Color::Hex(0xF2C230), float width = 3) : Tint(tint), Width(width) {}

    void Activate() { _isShown = true; }
    void Deactivate() { _isShown = false; }
    bool IsShown() const { return _isShown; }

    Color Tint;
    /// In pixels of a screen 720 high.
    float Width;

private:
    bool _isShown = false;
};

} // namespace engine

#pragma once

#include "ui/kit/controls.h"

namespace sequora::kit {

/// The face, icon and caption of a button, kept in step with its look and its state.
class ButtonView final : public engine::Behaviour {
public:
    static ButtonView& Build(engine::Button& button, const ButtonSpec& spec);
    static engine::Color InkOf(Look look);

    void SetLook(Look look);
    engine::Image& Face() const { return *_face; }
    engine::Image& Icon();
    engine::Text& Caption();

private:
    void Refresh();
    void SizeIcon();
    engine::Color Ink() const;

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _face;
    engine::Handle<engine::Image> _edge;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Text> _caption;
    Look _look = Look::Secondary;
    float _height = theme::ButtonHeight;
    bool _isStacked = false;
    bool _isGreyed = false;
};

} // namespace sequora::kit

/*
 * Builds the stethoscope's panel: a card with an icon, a box for the wave and a thin progress bar.
 * StethoscopeUI keeps the handles to canvas, wave and bar, and its event handlers drive them from
 * then on.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/polyline.h"
#include "player/tools/stethoscope_ui.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// In the upper right, under the money that the findings pay and clear of the symptoms found so far on the left.
constexpr Vec2 PanelOffset{-kit::theme::Margin, -188};
constexpr Vec2 PanelSize{236, 132};

} // namespace

StethoscopeSineWaveRenderer& StethoscopeSineWaveRenderer::Build(Object& object, Polyline& line) {
    auto& wave = object.Add<StethoscopeSineWaveRenderer>();
    wave._line = line;
    // DrawSineWave moves the points that exist and adds none, so the count has to be set here.
    line.SetPointCount(Points);
    return wave;
}

StethoscopeUI& StethoscopeUI::Build(Object& object) {
    using namespace kit;
    StethoscopeUI& ui = object.Add<StethoscopeUI>();
    ui._settings = &StethoscopeSymptomSettingsSO::Load();
    ui._canvas = MakeScreen(object, Order::Hud, 5);
    Object& card = AddCard(
        object, {.Name = "StethoscopePanel", .Box = box::At(anchor::TopRight, PanelOffset, PanelSize), .Gap = 8});
    Object& heading = AddRow(card, {.Name = "Heading", .Gap = 12});
    AddIcon(heading, "tools/stethoscope", {.Name = "StethoscopeIcon", .Box = box::Sized(30), .Color = theme::Ink});
    // The wave swings about the middle of this box, so a height of 56 leaves 28 each way at
    // amplitude 1.
    Object& screen = AddBox(card, "Wave", box::Sized(Auto, 56));
    Polyline& line = screen.Add<Polyline>(3, theme::Good);
    ui._waveRenderer = StethoscopeSineWaveRenderer::Build(screen, line);
    ui._measureTimerFiller =
        AddBar(card, {.Name = "ListenProgress", .Box = box::Sized(Auto, 6), .Color = theme::Accent, .Fill = 0});
    // Hidden until OnActivateToolType hears that the stethoscope is in hand.
    ui._canvas->SetEnabled(false);
    return ui;
}

} // namespace sequora

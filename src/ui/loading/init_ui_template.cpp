/*
 * Builds the loading screen: a poster drawn in layers, a tip, and a bar with a walker above it.
 * The timings and fill shares are copied from the settings into the component, which runs the
 * stages later. Everything visible hangs under one group, so a single fade takes it all away.
 */
#include "ui/loading/init_ui.h"

#include "ui/kit/kit.h"
#include "ui/loading/init_ui_settings.h"

using namespace engine;

namespace sequora {
namespace {

constexpr Color Night = Color::Hex(0x0E1213);
constexpr float BarWidth = 760;
constexpr float WalkerSize = 64;

// The layers are added from back to front: shade, glows, skyline, checkpoint, ground, then the
// titles.
void AddPoster(Object& screen) {
    kit::AddShade(screen, Night);
    // Wide enough for a 21:9 screen; on a narrower one the sides fall off the edges.
    const auto addLayer = [&](std::string_view sprite, Color color, float bottom, Vec2 size) {
        kit::AddImage(screen, "Poster", sprite, color, box::At(anchor::Bottom, {0, bottom}, size));
    };
    addLayer("kit/glow", Color::Hex(0xB8642A, 0.75f), -420, {3000, 1400});
    addLayer("kit/glow", Color::Hex(0xFFC878, 0.8f), 20, {900, 480});
    addLayer("loading/skyline", Color::Hex(0x3B2C22), 170, {1800, 250});
    addLayer("loading/checkpoint", Night, 160, {1800, 300});
    // The ground's top is at -100 + 272 = 172, which covers the feet of the skyline at 170 and the
    // checkpoint at 160.
    addLayer("", Night, -100, {3000, 272});
    kit::AddHeading(screen, "Init_Title", {.Box = box::At(anchor::Center, {0, 215}, {900, 190}), .Size = 176});
    kit::AddHeading(screen, "Init_Subtitle",
                    {.Box = box::At(anchor::Center, {0, 116}, {900, 44}), .Color = kit::theme::Accent});
}

} // namespace

InitUI& InitUI::Build(Object& object) {
    kit::MakeScreen(object, kit::Order::Loading);
    InitUI& ui = object.Add<InitUI>();

    const InitUISettings& settings = InitUISettings::Load();
    ui._initFillTime = settings.InitFillTime;
    ui._initFillAmount = settings.InitFillAmount;
    ui._gameFillTime = settings.GameFillTime;
    ui._gameFillAmount = settings.GameFillAmount;

    ui._panelGroup = kit::AddGroup(object, "LoadingScreen");
    Object& screen = ui._panelGroup->Owner();
    AddPoster(screen);
    ui._loadingText = kit::AddLabel(screen, "", {.Name = "Tip", .Box = box::At(anchor::Bottom, {0, 22}, {1000, 70})});

    Object& track = kit::AddBox(screen, "LoadingBar", box::Around(anchor::Bottom, {0, 108}, {BarWidth, 12}));
    ui._loadingFiller = kit::AddBar(track, {.Box = box::Fill(), .Fill = 0});
    // Measured from the middle of the track. The walker's centre is at 64 / 2 + 8 = 40, so its
    // lower edge is 8 above the middle and 2 above the top of the bar, which is 12 high.
    ui._startPosition = {-BarWidth / 2, WalkerSize / 2 + 8, 0};
    ui._finishPosition = {BarWidth / 2, ui._startPosition.y, 0};
    const Box walker = box::Around(anchor::Center, ui._startPosition, Vec2(WalkerSize));
    // A child of the track, so the start and finish positions hold as its local positions.
    ui._artToMove = kit::AddIcon(track, "loading/walker", {.Name = "Walker", .Box = walker}).Owner();
    return ui;
}

} // namespace sequora

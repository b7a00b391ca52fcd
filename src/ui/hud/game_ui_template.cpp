/*
 * Puts the HUD together: the screen's canvas, the GameUI behaviour, its settings, and then the
 * tints, pause button, version and save note, each stored in the handle GameUI works through. The
 * version and the note are built without words, which GameUI::Start fills in. No shop button is
 * made here; it comes through SetShopButton.
 */
#include "engine/canvas/canvas.h"
#include "ui/hud/game_ui.h"
#include "ui/hud/game_ui_settings.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// The upper left corner is the pause button's; the daily gift sits below it.
constexpr Vec2 PauseButtonCentre{kit::theme::Margin + 42, -kit::theme::Margin - 42};
/// Under the level panel and the day's combo line, clear of the money popups on the right.
constexpr float SaveNoticeTop = 190;

Image& AddScreenTint(Object& parent, std::string name, Color color) {
    // Starts fully clear, whatever alpha the colour has; GameUI raises it later.
    Image& image = kit::AddImage(parent, std::move(name), "kit/vignette", color.WithAlpha(0), box::Fill());
    // The image fills its parent, so if it blocked input it would catch the touches meant for what
    // lies under it.
    image.SetBlocksInput(false);
    return image;
}

} // namespace

GameUI& GameUI::Build(Object& object) {
    using namespace kit;
    Canvas& canvas = MakeScreen(object, Order::Hud, 30);
    GameUI& ui = object.Add<GameUI>();
    ui._gameUICanvas = canvas;

    const GameUISettings& settings = GameUISettings::Load();
    // These replace the defaults in GameUI's own fields, so a change of tuning belongs in the
    // settings. They are read once, at build.
    ui._damageImageDuration = settings.DamageImageDuration;
    ui._damageImageAlphaCurve = settings.DamageImageAlphaCurve;
    ui._healthImageMaxAlpha = settings.HealthImageMaxAlpha;

    // The tints lie under everything else of the HUD, and beyond the safe area.
    Object& tints = AddBox(object, "ScreenTints", box::Fill());
    // A canvas of their own lets the tints sort apart from the rest of the HUD, ten steps below
    // Pads.
    tints.Add<Canvas>(SortOrder(Order::Pads, -10));
    ui._playerHealthImage = AddScreenTint(tints, "LowHealthShade", Color::Hex(0x8A1208));
    ui._damageImage = AddScreenTint(tints, "DamageFlash", theme::Bad);

    Button& pause = AddButton(object, "PauseButton",
                              {.Icon = "kit/pause",
                               .Look = Look::Round,
                               .Box = box::Around(anchor::TopLeft, PauseButtonCentre, Vec2(theme::ThumbSize)),
                               .Key = Key::Escape});
    ui._pauseButton = pause;

    ui._appVersion = AddValue(object, "",
                              {.Name = "AppVersion",
                               .Box = box::At(anchor::BottomLeft, {theme::Margin, 4}, {160, 22}),
                               .Size = 15,
                               .Color = theme::Muted.WithAlpha(0.7f),
                               .Align = anchor::Left,
                               .IsOutlined = true});

    // Plate, icon and words sit in one group, so a single alpha fades them all. Start sets that
    // alpha to 0, and the group takes no input, so the note never blocks a touch.
    ui._savePanel = AddGroup(object, "SaveNotice", box::At(anchor::Top, {0, -SaveNoticeTop}, {400, 52}));
    ui._savePanel->SetTakesInput(false);
    Object& notice =
        AddChip(ui._savePanel->Owner(), {.Name = "SaveNoticePlate", .Box = box::At(anchor::Center, {}, {Auto, Auto})});
    AddIcon(notice, "kit/check", {.Box = box::Sized(26), .Color = theme::Good});
    ui._savePanelText = AddValue(notice, "", {.Name = "SaveNoticeText", .Size = theme::BodySize});
    return ui;
}

} // namespace sequora

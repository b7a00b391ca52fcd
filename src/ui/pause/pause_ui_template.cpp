/*
 * Builds the pause menu's objects in code and fills the handles through which PauseUI works with
 * them. The window body is a row: a column of actions on the left, and beside it an area with the
 * tabs, the offers and two popups that share one place. PauseUI uses nearly all these handles
 * without a check, so they have to be filled here before its methods run. Listeners and stored
 * values are not set here; PauseUI brings them in later.
 */
#include "engine/core/format.h"
#include "ui/kit/kit.h"
#include "ui/leaderboard/leaderboard_button.h"
#include "ui/pause/pause_settings.h"
#include "ui/pause/pause_ui.h"
#include "ui/windows/confirmation_window.h"

using namespace engine;

namespace sequora {
namespace {

using namespace kit;

constexpr float ActionWidth = 300;
constexpr float ActionHeight = 58;
constexpr float TabWidth = 180;
constexpr float TabHeight = 64;
constexpr float RowHeight = 52;
/// The tabs stand on the left of the popups, and the open one slides towards its popup.
constexpr float PopupLeft = TabWidth + PauseUI::ButtonOffsetX + 12;

// The label is a text key, not the text itself.
Button& AddAction(Object& parent, std::string name, std::string label, std::string icon, Look look = Look::Secondary) {
    return AddButton(
        parent, std::move(name),
        {.Label = std::move(label), .Icon = std::move(icon), .Look = look, .Box = box::Sized(Auto, ActionHeight)});
}

/// A line of the settings: its icon and name on the left, the control on the right.
Object& AddSettingRow(Object& popup, std::string_view key, std::string_view icon, float labelWidth = 210) {
    // The text key also names the row: "Settings_Sound" gives "Settings_SoundRow". Two rows with
    // the same key would share a name.
    Object& row = AddRow(popup, {.Name = std::string(key) + "Row", .Box = box::Sized(Auto, RowHeight), .Gap = 14});
    AddIcon(row, icon, {.Box = box::Sized(34), .Color = theme::Accent});
    AddLabel(row, key, {.Box = box::Sized(labelWidth, RowHeight), .Size = theme::BodySize, .Align = anchor::Left});
    return row;
}

Toggle& AddSwitchRow(Object& popup, std::string_view key, std::string_view icon, std::string name) {
    Object& row = AddSettingRow(popup, key, icon);
    // Takes up the free width after the label and so pushes the switch to the right end of the
    // row.
    AddSpacer(row);
    return AddToggle(row, std::move(name));
}

} // namespace

PauseUI& PauseUI::Build(Object& object, ConfirmationWindow& confirmation) {
    Canvas& canvas = MakeScreen(object, Order::Pause);
    const WindowParts window = AddWindow(
        object, "PauseMenu",
        {.Title = "Pause_Header", .Icon = "kit/pause", .CloseButton = "ShortContinueButton", .Size = {1180, Auto}});
    // PauseUI sits on the window's own object, not on the one with the canvas, so it needs the
    // canvas as a handle to switch it on and off.
    PauseUI& ui = window.Group.Owner().Add<PauseUI>();
    ui._canvas = canvas;
    ui._confirmationWindow = confirmation;
    ui._settings = &PauseSettings::Load();
    // The window's close button is a second continue button: PauseUI gives both the same handler,
    // so closing the window this way also raises OnChangeSensitivity and asks for the
    // advertisement.
    ui._shortContinueButton = *window.Close;
    // DelayedLocalize sets the keys of the labels in this list; the texts not listed rely on the
    // key they are built with.
    ui._labels.emplace_back(window.Title, "Pause_Header");
    window.Group.SetShown(false);

    Object& body =
        AddRow(window.Body, {.Name = "PauseBody", .Box = box::Sized(Auto, 468), .Gap = 24, .Align = anchor::Top});

    // The actions, the one that goes back to the game first.
    Object& actions =
        AddColumn(body, {.Name = "Actions", .Box = box::Sized(ActionWidth, Auto), .Gap = 10, .Align = anchor::Top});
    // The only action with the primary look, which sets it apart from the rest of the column.
    ui._continueButton = AddAction(actions, "ContinueButton", "Pause_Continue", "kit/play", Look::Primary);
    ui._saveButton = AddAction(actions, "SaveButton", "Pause_Save", "hud/save");
    ui._stuckButton = AddAction(actions, "StuckButton", "Pause_ImStucked", "hud/stuck");
    ui._rateButton = AddAction(actions, "RateButton", "Pause_RateUs", "kit/star");
    ui._feedbackButton = AddAction(actions, "FeedbackButton", "Pause_Feedback", "hud/feedback");
    ui._exitButton = AddAction(actions, "ExitButton", "Pause_Exit", "hud/exit", Look::Negative);
    ui._saveDoneMessage = AddChip(
        ui._saveButton->Owner(),
        {.Name = "SaveDoneMessage", .Box = box::Around(anchor::Right, {-8, 0}, {Auto, 40}), .Color = theme::Good});
    AddIcon(*ui._saveDoneMessage, "kit/check", {.Box = box::Sized(22), .Color = theme::OnAccent});
    ui._labels.emplace_back(AddValue(*ui._saveDoneMessage, "",
                                     {.Name = "SaveDoneText", .Size = theme::SmallSize, .Color = theme::OnAccent}),
                            "Pause_SaveDone");
    ui._saveDoneMessage->SetActive(false);

    Object& side = AddBox(body, "PauseSide", box::Grow());
    // The top is given as a distance downwards and negated for the box, whose y grows upwards: the
    // second tab's 64 + 12 = 76 becomes an offset of -76.
    const auto addTab = [&](std::string name, std::string label, std::string icon, float top) -> Button& {
        return AddButton(side, std::move(name),
                         {.Label = std::move(label),
                          .Icon = std::move(icon),
                          .Box = box::At(anchor::TopLeft, {0, -top}, {TabWidth, TabHeight})});
    };
    ui._settingsButton = addTab("SettingsButton", "Pause_Settings", "kit/settings", 0);
    ui._aboutButton = addTab("AboutButton", "Menu_Main_AboutGame", "kit/info", TabHeight + 12);
    // Third in the stack, two steps of 76 down, so 152 below the top edge. At 64 + 52 = 116 it is
    // taller than the tabs.
    ui._leaderboardButton = LeaderboardButton::Build(
        side, box::At(anchor::TopLeft, {0, -2 * (TabHeight + 12)}, {TabWidth, TabHeight + 52}));

    // The offers stand below the tabs, apart from the menu's own business.
    Object& offers =
        AddColumn(side, {.Name = "Offers", .Box = box::At(anchor::BottomLeft, {}, {TabWidth, Auto}), .Gap = 10});
    ui._removeAdsButton = AddButton(offers, "RemoveAdsButton",
                                    {.Label = "Pause_RemoveAds",
                                     .Icon = "hud/no_ads",
                                     .Look = Look::Primary,
                                     .Box = box::Sized(Auto, ActionHeight)});
    // ShineEffect moves the shine on this image, so PauseUI keeps it next to the button itself.
    ui._removeAdsFace = FaceOf(*ui._removeAdsButton);
    // Built in any case; Initialize decides at each opening whether it is shown, as it does for
    // the button above.
    ui._subscriptionButton = AddButton(offers, "SubscriptionButton",
                                       {.Label = "Subscription_PauseButton_Text",
                                        .Icon = "hud/subscription",
                                        .Look = Look::Positive,
                                        .Box = box::Sized(Auto, ActionHeight)});

    // The left inset is 180 + 50 + 12 = 242: the tab's width, its full slide and a gap, so an open
    // tab stops 12 units short of its popup.
    const Box popupBox = box::Fill({PopupLeft, 0, 0, 0});
    // Both popups fill the same box and would cover each other, so ShowPopup has to hide one
    // whenever it shows the other.
    ui._settingsWindow = AddGroup(side, "SettingsPopup", popupBox);
    Object& settings = AddCard(ui._settingsWindow->Owner(),
                               {.Name = "SettingsCard", .Box = box::Fill(), .Gap = 6, .Align = anchor::Top});
    ui._soundSwitch = AddSwitchRow(settings, "Settings_Sound", "hud/sound", "SoundSwitch");
    ui._musicSwitch = AddSwitchRow(settings, "Settings_Music", "hud/music", "MusicSwitch");
    ui._vibrateSwitch = AddSwitchRow(settings, "Settings_Vibrate", "hud/vibrate", "VibrateSwitch");
    // The names of the four switches differ from their text keys, so a key can change without
    // renaming the object.
    ui._joystickSwitch = AddSwitchRow(settings, "Pause_DynamicJoystick", "hud/joystick", "JoystickSwitch");

    Object& sensitivity = AddSettingRow(settings, "Settings_Sensivity", "hud/sensitivity");
    // With whole steps from 1 to 9, the rounding in OnSliderChanged does not alter what the player
    // picked. A change of the range has to suit the levels kept in Settings.
    ui._sensitivitySlider = AddSlider(sensitivity, "SensitivitySlider", {.Min = 1, .Max = 9, .IsWhole = true},
                                      {.Size = {Auto, 48}, .Grow = 1});
    // Initialize replaces the 5 with the stored level when the menu opens.
    ui._sensitivityNumber =
        AddValue(sensitivity, "5", {.Name = "SensitivityNumber", .Box = box::Sized(40, 40), .Color = theme::Accent});

    // The label is 130 wide instead of 210, which leaves 80 more units to the three buttons in
    // this row.
    Object& quality = AddSettingRow(settings, "Settings_Quality", "hud/quality", 130);
    // The order is part of the logic: PauseUI turns a button's index into a quality level, so
    // moving a key here would put its text on another level. The count has to match the three
    // places in _qualityButtons.
    constexpr std::array<const char*, 3> QualityKeys{"Settings_Quality_Low", "Settings_Quality_Middle",
                                                     "Settings_Quality_High"};
    for (std::size_t level = 0; level < QualityKeys.size(); ++level)
        ui._qualityButtons[level] = AddButton(quality, Format("QualityButton{0}", level),
                                              {.Label = QualityKeys[level], .Box = {.Size = {Auto, 46}, .Grow = 1}});

    ui._aboutWindow = AddGroup(side, "AboutPopup", popupBox);
    Object& about =
        AddCard(ui._aboutWindow->Owner(), {.Name = "AboutCard", .Box = box::Fill(), .Gap = 10, .Align = anchor::Top});
    AddHeading(about, "Menu_Main_AboutGame", {.Name = "AboutHeader", .Color = theme::Accent});
    AddLabel(about, "Menu_Main_AboutGameInfo",
             {.Name = "AboutGameInfo", .Box = box::Sized(Auto, 120), .Size = theme::BodySize});
    AddDivider(about);
    AddLabel(about, "Credits_Developers",
             {.Name = "AboutDevelopers", .Box = box::Sized(Auto, 64), .Size = theme::SmallSize, .Color = theme::Muted});
    AddLabel(about, "Credits_SpecialThanks",
             {.Name = "AboutThanks", .Box = box::Sized(Auto, 64), .Size = theme::SmallSize, .Color = theme::Muted});
    // Takes up the height that is left, so the row of legal links stays at the bottom of the card.
    AddSpacer(about);
    Object& legal = AddRow(about, {.Name = "Legal"});
    // Both legal buttons grow by the same share and so split the row between them.
    ui._privacyButton =
        AddButton(legal, "PrivacyButton",
                  {.Label = "Settings_Privacy", .Look = Look::Quiet, .Box = {.Size = {Auto, 48}, .Grow = 1}});
    ui._termsButton = AddButton(
        legal, "TermsButton", {.Label = "Settings_Terms", .Look = Look::Quiet, .Box = {.Size = {Auto, 48}, .Grow = 1}});
    return ui;
}

} // namespace sequora

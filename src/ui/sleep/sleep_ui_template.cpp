/*
 * Builds the bed's screen in code and hands its parts to SleepUI through handles. Build lays one
 * shade, then the results page with its two columns and footer, then the page of notices with the
 * wake buttons, and last the upgrade page. Rows and notice panels are made in full number and left
 * hidden, so that SleepUI just has to fill and switch them and creates nothing itself.
 */
#include "ui/sleep/sleep_ui.h"

#include "economy/notices/new_day_event_panel.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {
namespace {

/// One row for every kind, so that no kind is ever left out of the totals.
constexpr int ProfitRows = EnumCount<ProfitTypes>;
// Counted from the enum, so a new kind of loss gets its row without a change here. FillRows would
// leave a kind without a row out of the total.
constexpr int LossRows = EnumCount<LossesTypes>;
/// Every kind that a night can list.
constexpr int NoticeRows = 14;

// Shared by both pages, so that one fades into the other without a change of outline.
constexpr Vec2 PageSize{1080, 660};
constexpr Color Night = Color::Hex(0x05080C, 0.9f);

/// The pages lie over one another on the same spot.
kit::WindowParts AddPage(Object& screen, std::string name, std::string title, std::string icon,
                         std::string closeButton = {}) {
    // The pages carry no shade of their own: Build puts a single one behind both, which stays
    // steady while the pages cross-fade.
    return kit::AddWindow(screen, std::move(name),
                          {.Title = std::move(title),
                           .Icon = std::move(icon),
                           .CloseButton = std::move(closeButton),
                           .Size = PageSize,
                           .HasShade = false});
}

// Makes an empty row; FillRows writes its texts later. Count and amount have fixed widths so that
// they line up from row to row, while the name takes the space that is left.
DayResultPanel AddResultRow(Object& list, std::string_view name, Color amountColor) {
    using namespace kit;
    Object& row =
        AddRow(list, {.Name = std::string(name), .Box = box::Sized(Auto, 40), .Gap = 10, .Padding = Insets(12, 0)});
    AddImage(row, "Stripe", "kit/plate", theme::Well, box::Fill());
    DayResultPanel panel;
    panel.Object = row;
    panel.Info = AddLabel(row, "", {.Name = "Info", .Box = box::Grow(), .Size = 21, .Align = anchor::Left});
    panel.Count = AddValue(
        row, "",
        {.Name = "Count", .Box = box::Sized(56, 36), .Size = 20, .Color = theme::Muted, .Align = anchor::Right});
    panel.Amount = AddValue(
        row, "",
        {.Name = "Amount", .Box = box::Sized(104, 36), .Size = 24, .Color = amountColor, .Align = anchor::Right});
    // Hidden until FillRows has something to put in it.
    row.SetActive(false);
    return panel;
}

// Carries a finished column from AddResultColumn back to Build, which copies the plain pointers
// into SleepUI's handles at once.
struct ResultColumn {
    std::vector<DayResultPanel> Rows;
    Object* Empty;
    Text* Total;
};

ResultColumn AddResultColumn(Object& parent, std::string_view name, std::string_view heading, std::string_view icon,
                             Color color, int rows) {
    using namespace kit;
    Object& card = AddCard(parent, {.Name = std::string(name), .Box = box::Grow(), .Gap = 10});
    Object& top = AddRow(card, {.Gap = 10, .Stretches = false});
    AddIcon(top, icon, {.Box = box::Sized(32), .Color = color});
    AddHeading(top, heading, {.Name = "Heading", .Box = box::Grow(), .Color = color, .Align = anchor::Left});
    AddDivider(card);

    ResultColumn column;
    Object& list = AddScrollList(card, std::string(name) + "Rows", {.Gap = 6});
    // One colour serves the heading, the amounts and the total, so a column reads as gain or loss
    // at a glance.
    for (int row = 0; row < rows; ++row) column.Rows.push_back(AddResultRow(list, Format("Result{0}", row), color));
    // Sits in the same list as the rows, so it appears where they would be. The object is kept
    // rather than the label, because SleepUI switches it on and off.
    column.Empty =
        &AddLabel(list, "DayResult_Nothing", {.Name = "Nothing", .Box = box::Sized(Auto, 60), .Color = theme::Muted})
             .Owner();

    AddDivider(card);
    column.Total = &AddValue(
        card, "", {.Name = "Total", .Box = box::Sized(Auto, 36), .Size = 26, .Color = color, .Align = anchor::Right});
    return column;
}

// The finger is a child of the button, so it disappears along with a button that is switched off.
// The returned object is what Initialize shows during the tutorial and hides after it.
Object& AddFinger(Object& button) {
    Image& finger = kit::AddIcon(button, "kit/finger",
                                 {.Name = "TutorialFinger",
                                  .Box = box::Around(anchor::BottomRight, {-10, -18}, Vec2(64)),
                                  .Color = kit::theme::Ink});
    return finger.Owner();
}

} // namespace

SleepUI& SleepUI::Build(Object& object) {
    using namespace kit;
    MakeScreen(object, Order::StationPanels);
    SleepUI& ui = object.Add<SleepUI>();
    AddShade(object, Night);
    ui._colorIfDayIsProfit = theme::Money;
    ui._colorIfDayIsLoss = theme::Bad;

    // The day's results
    const WindowParts results = AddPage(object, "ResultsPage", "", "day/sleep", "SleepClose");
    ui._resultPanelGroup = results.Group;
    ui._dayNumber = results.Title;
    // SleepUI declares no such field: it belongs to the base class. Only this page hands over a
    // close button; the morning page is left by waking.
    ui._exitButton = results.Close;

    Object& columns = AddRow(results.Body, {.Name = "Columns", .Box = box::Grow(), .Gap = 16});
    ResultColumn profits =
        AddResultColumn(columns, "Profits", "DayResult_Profits", "kit/plus", theme::Money, ProfitRows);
    // Only the rows are moved out; the column's two pointers stay valid for the lines below.
    ui._profitPanels = std::move(profits.Rows);
    ui._noProfits = *profits.Empty;
    ui._profitTotalText = *profits.Total;
    ResultColumn losses = AddResultColumn(columns, "Losses", "DayResult_Losses", "kit/minus", theme::Bad, LossRows);
    ui._lossesPanels = std::move(losses.Rows);
    ui._noLosses = *losses.Empty;
    ui._lossesTotalText = *losses.Total;

    Object& footer = AddRow(results.Body, {.Name = "Footer", .Box = box::Sized(Auto, theme::ButtonHeight), .Gap = 16});
    AddIcon(footer, "kit/coins", {.Box = box::Sized(44), .Color = theme::Money});
    ui._dayTotalText = AddValue(
        footer, "",
        {.Name = "DayTotal", .Box = box::Grow(), .Size = 40, .Align = anchor::Left, .Face = Typeface::Heading});
    // Sleep and both wake buttons are bound to Enter, so the whole visit can be played with one
    // key.
    ui._sleepButton = AddButton(footer, "SleepButton",
                                {.Label = "SleepUI_Sleep",
                                 .Icon = "day/sleep",
                                 .Look = Look::Primary,
                                 .Box = box::Sized(300, theme::ButtonHeight),
                                 .Key = Key::Enter});
    ui._sleepButtonTutorialFinger = AddFinger(ui._sleepButton->Owner());

    // The night's notices
    const WindowParts morning = AddPage(object, "NewDayPage", "SleepUI_NewDayEvent_Header", "day/sun");
    ui._newDayPanelGroup = morning.Group;
    // Left empty here: the number is known once the night has been composed, and
    // OnCompleteComposingNewDayEvents writes it.
    ui._newDayNumber =
        AddHeading(morning.Header, "", {.Name = "NewDayNumber", .Size = theme::TitleSize, .Color = theme::Accent});
    AddBox(morning.Header, "Gap", box::Sized(theme::Gap, 1));
    Object& notices = AddScrollList(morning.Body, "Notices", {.Gap = 8});
    // Starts visible or not as built; each night sets it by whether the list of notices is empty.
    ui._noNotices = AddLabel(notices, "SleepUI_NewDayEvent_Nothing",
                             {.Name = "NoNotices", .Box = box::Sized(Auto, 80), .Color = theme::Muted})
                        .Owner();
    // The panels are made in list order, and SleepUI fills them from the first, so notices appear
    // from top to bottom.
    for (int row = 0; row < NoticeRows; ++row) {
        NewDayEventPanel& panel = NewDayEventPanel::Build(notices, row);
        panel.Owner().SetActive(false);
        ui._eventPanels.push_back(panel);
    }

    Object& wake = AddRow(morning.Body, {.Name = "WakeButtons",
                                         .Box = box::Sized(Auto, theme::ButtonHeight),
                                         .Gap = 16,
                                         .Align = anchor::Right,
                                         .Stretches = false});
    AddSpacer(wake);
    ui._wakeUpRewardedButton =
        RewardedButtonPanel::Build(wake, "WakeHealthyButton", RewardedPlacementTypes::WakeHealthy);
    Rect::Of(ui._wakeUpRewardedButton->Owner()).SetBox(box::Sized(340, theme::ButtonHeight));
    // One spec for both wake buttons, since they stand in for each other: the first beside the
    // rewarded offer, the second alone.
    const ButtonSpec wakeSpec{.Label = "SleepUI_WakeUp",
                              .Icon = "day/sun",
                              .Look = Look::Primary,
                              .Box = box::Sized(300, theme::ButtonHeight),
                              .Key = Key::Enter};
    ui._wakeButtonForRewarded = AddButton(wake, "WakeButtonForRewarded", wakeSpec);
    // Shown by the sleep button's handler if the player is hurt, in exchange for the plain wake
    // button.
    ui._wakeButtonForRewarded->Owner().SetActive(false);
    ui._wakeButton = AddButton(wake, "WakeButton", wakeSpec);
    // Turned on with the page's input, PageInputDelay after the sleep button, so a hasty second
    // press does not skip the notices.
    ui._wakeButton->SetInteractable(false);
    ui._wakeButtonTutorialFinger = AddFinger(ui._wakeButton->Owner());
    // Calls ExitSleepMode and not the wake handler: _hasWoken is already true by then, so that
    // handler would return at once and the player would stay on the screen. The handle is captured
    // by value because the local reference ends with Build.
    ui._upgradePage = SleepUpgradePage::Build(object, [screen = Handle<SleepUI>(ui)] { screen->ExitSleepMode(); });
    return ui;
}

} // namespace sequora

/*
 * Assembles one notice row and returns the panel component that runs it. Build lays out the
 * backing image, icon disc, name and description, days-left group, today chip and evacuate-now
 * button, and stores handles to them in the panel's fields as it goes. It is given no notice kind
 * or day value: those come in through Initialize, so a row fresh from Build does not yet tell of
 * anything.
 */
#include "economy/notices/new_day_event_panel.h"

#include "economy/notices/new_day_events_settings.h"
#include "engine/core/format.h"
#include "monetization/rewarded_button_panel.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora {

NewDayEventPanel& NewDayEventPanel::Build(Object& parent, int number) {
    using namespace kit;
    // The number goes only into the object's name: 3 gives "NewDayEvent3".
    Object& card = AddCard(parent, {.Name = Format("NewDayEvent{0}", number),
                                    .Box = box::Sized(Auto, 78),
                                    .Gap = 16,
                                    .Padding = Insets(18, 10),
                                    .IsRow = true});
    NewDayEventPanel& panel = card.Add<NewDayEventPanel>();
    // Kept as a pointer, not a copy, so the loaded settings must outlive the panel.
    panel._settings = &NewDayEventsSettingsSO::Load();
    panel._specialFx = AddImage(card, "SpecialFx", "kit/frame", theme::Accent, box::Fill()).Owner();

    Object& disc = AddBox(card, "IconDisc", box::Sized(56));
    AddImage(disc, "Disc", "kit/disc", theme::Well, box::Fill());
    panel._icon = AddIcon(disc, "kit/info", {.Box = box::Fill(10), .Color = theme::Ink});

    // Name, gap and description add up to 30 + 2 + 24 = 56, the same as the disc beside them.
    Object& words = AddColumn(card, {.Box = box::Grow(), .Gap = 2, .Align = anchor::Left});
    panel._name =
        AddHeading(words, "", {.Name = "Name", .Box = box::Sized(Auto, 30), .Size = 27, .Align = anchor::Left});
    panel._desc = AddLabel(words, "",
                           {.Name = "Desc",
                            .Box = box::Sized(Auto, 24),
                            .Size = theme::SmallSize,
                            .Color = theme::Muted,
                            .Align = anchor::Left});

    Object& daysLeft = AddRow(card, {.Name = "DaysLeft", .Gap = 8, .Stretches = false});
    panel._leftDaysDescText =
        AddLabel(daysLeft, "",
                 {.Name = "DaysLeftDesc", .Size = theme::SmallSize, .Color = theme::Muted, .Align = anchor::Right});
    panel._leftDaysAmountText = AddValue(daysLeft, "",
                                         {.Name = "DaysLeftAmount",
                                          .Box = box::Sized(56, 44),
                                          .Size = 40,
                                          .Color = theme::Accent,
                                          .Face = Typeface::Heading});
    // A handle to the whole group, so that its caption and number can be shown or hidden together.
    panel._leftDaysContainer = daysLeft;

    Object& today = AddChip(card, {.Name = "Today", .Color = theme::Accent});
    panel._todayText = AddHeading(today, "", {.Name = "TodayText", .Size = 26, .Color = theme::OnAccent});
    panel._todayContainer = today;

    panel._evacuationNowButton =
        RewardedButtonPanel::Build(card, "EvacuationNowButton", RewardedPlacementTypes::EvacuationNow);
    // The size is set from here once the button exists; its 56 matches the disc and the words.
    Rect::Of(panel._evacuationNowButton->Owner()).SetBox(box::Sized(260, 56));
    return panel;
}

} // namespace sequora

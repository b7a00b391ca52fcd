/*
 * Builds the board's canvas and gives the behaviour handles to the parts it later changes. The
 * nesting matters: one group around the content carries the fade, and one column around bar and
 * clock is switched on and off as a whole.
 */
#include "engine/canvas/group.h"
#include "ui/kit/kit.h"
#include "zones/lab/lab_research_world_place_ui.h"

using namespace engine;

namespace sequora {

// A board of 1.6 by 0.9 m, read from its -Z side; it is unseen until the player first comes near.
LabResearchWorldPlaceUI& LabResearchWorldPlaceUI::Build(Object& object) {
    using namespace kit;
    LabResearchWorldPlaceUI& sign = object.Add<LabResearchWorldPlaceUI>();
    Object& column = AddWorldSign(object, "ResearchSign", {.Metres = {1.6f, 0.9f}, .DrawDistance = 20});
    Group& group = AddGroup(column, "Fade", box::Fill());
    // Hidden through alpha, not switched off; Show fades this same group to 1.
    group.SetAlpha(0);
    sign._panelGroup = group;
    Object& content = AddColumn(group.Owner(), {.Name = "Content", .Box = box::Fill(), .Gap = 8});
    Object& title = AddRow(content, {.Name = "Title", .Gap = 12, .Stretches = false});
    AddIcon(title, "lab/research", {.Box = box::Sized(60), .Color = theme::Accent});
    // Status and stage start empty, to be filled by UpdateState.
    sign._statusText = AddHeading(title, "", {.Name = "Status", .Size = 44});
    sign._stageText = AddValue(content, "", {.Name = "Stage", .Size = 40, .Color = theme::Muted});
    Object& timer = AddColumn(content, {.Name = "Timer", .Box = box::Sized(400, Auto), .Gap = 6});
    sign._timerFiller = AddBar(timer, {.Name = "TimerBar", .Box = box::Sized(Auto, 22), .Color = theme::Good});
    sign._timerText = AddValue(timer, "00:00:00", {.Name = "TimerText", .Size = 44});
    sign._timerContainer = timer;
    return sign;
}

} // namespace sequora

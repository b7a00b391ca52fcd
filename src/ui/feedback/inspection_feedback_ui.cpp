/*
 * Tells the player whether a decision was right and keeps the day's combo line. An inspection
 * reaches OnDecision, which judges it, delays the verdict popup and, unless it is a re-check, adds
 * the result to the saved day results. ShowComboLine redraws from that record, so the same call
 * also serves a loaded save and the end of a boss fight. When the line reaches its length the day
 * is settled: a line with a mistake raises the event at once, a perfect one pays the bonus after
 * the delay and then raises it.
 */
#include "ui/feedback/inspection_feedback_ui.h"

#include "combat/fight/boss_fight_handler.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/core/log.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/fades.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/health/npc_health.h"
#include "npc/npc.h"
#include "player/stations/mini_game.h"
#include "ui/tutorial/tutorial_widgets.h"

#include <algorithm>

using namespace engine;

namespace sequora {

constexpr float FadeTime = GlobalConstants::AnimationDuration05;
static_assert(InspectionFeedbackUI::ComboTop > TutorialTaskPanel::Margin + TutorialTaskPanel::Height,
              "the combo line stays under the training's lesson");

bool InspectionFeedbackUI::IsRightDecision(NPCHealthStatusTypes status, ZoneTypes zone) {
    switch (zone) {
    case ZoneTypes::Camp: return status == NPCHealthStatusTypes::Healthy;
    case ZoneTypes::Sequora: return status == NPCHealthStatusTypes::Suspicious;
    case ZoneTypes::Elimination: return status == NPCHealthStatusTypes::Infected;
    default: return true;
    }
}

// A queue of 0 still gives a line of 1, 7 gives 7, and 14 is cut to 10, the number of slots that
// Build makes.
int InspectionFeedbackUI::ComboLength() { return std::clamp(SaveSystem::Data().Day.QueueSize, 1, MaxComboLength); }

void InspectionFeedbackUI::OnEnable() {
    Listen(NPC::OnInspection, &InspectionFeedbackUI::OnInspectionComplete);
    Listen(SaveSystem::OnLoadSave, [this] { ShowComboLine(); });
    // Yesterday's line stays out of the new morning: today's shows with its first decision.
    Listen(DayManager::OnNewDay, [this](int) { _comboInfoContainer->SetActive(false); });
    // The arena's own panel takes the top of the screen while a fight runs; the day's line comes back after it.
    Listen(BossFightHandler::OnStartBossFight, [this] { _comboInfoContainer->SetActive(false); });
    Listen(BossFightHandler::OnExitBossFightMode, [this] { ShowComboLine(); });
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames game) {
        // Transparency and not SetActive hides the line here, so closing the panel cannot bring up
        // a line that is inactive for another reason, such as an empty day.
        if (game == MiniGames::Inspection) _comboGroup->SetAlpha(0);
    });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Inspection) _comboGroup->SetAlpha(1);
    });
}

void InspectionFeedbackUI::Start() {
    _panelGroup->SetAlpha(0);
    _correctPanelText->SetText(Localize("InspectionUI_Correct"));
    _wrongPanelText->SetText(Localize("InspectionUI_Wrong"));
}

void InspectionFeedbackUI::OnInspectionComplete(NPC& npc, ZoneTypes zone, bool fromRecheck) {
    OnDecision(npc.Health().Status(), zone, fromRecheck);
}

void InspectionFeedbackUI::OnDecision(NPCHealthStatusTypes status, ZoneTypes zone, bool fromRecheck) {
    const bool isRight = IsRightDecision(status, zone);
    // Only the judged result is captured, not the person, so it makes no difference if the NPC is
    // gone when the delay ends.
    StartRoutine(
        VLQLibrary::DelayedCall([this, isRight] { isRight ? ShowCorrect() : ShowWrong(); }, _delayToShowFeedback));
    if (fromRecheck) {
        // A second look at someone already counted belongs to an earlier line.
        _comboInfoContainer->SetActive(false);
        return;
    }

    DayResultsSaveData& results = SaveSystem::Data().DayResult;
    // The result must be added before the redraw and the count below, which both read the same
    // record.
    results.AddComboValue(isRight);
    ShowComboLine();
    const int length = ComboLength();
    const int entries = static_cast<int>(results.ComboLine.size());
    if (results.IsNotPerfectCombo()) {
        // A queue longer than the line goes on deciding after it has filled; the day is settled only once.
        if (entries == length) OnFinishDayPerfectResult.Raise(false);
        return;
    }
    // Fewer entries mean the line is still filling, and more mean it was settled earlier; with a
    // length of 3, only the third right decision gets past here.
    if (entries != length) return;
    log::Info("The last of the day's line: a perfect day");
    StartRoutine(VLQLibrary::DelayedCall(
        [this] {
            GlobalEventsManager::Earn(ProfitTypes::ComboBonus, _comboReward);
            OnFinishDayPerfectResult.Raise(true);
        },
        _delayToShowFeedback));
}

void InspectionFeedbackUI::ShowComboLine() {
    const DayResultsSaveData& results = SaveSystem::Data().DayResult;
    const std::vector<int>& line = results.ComboLine;
    const int length = ComboLength();
    const int entries = static_cast<int>(line.size());
    _comboInfoContainer->SetActive(entries > 0);
    if (entries == 0) return;
    // The saved number counts from 0, so day 0 is shown as 1.
    _dayNumberText->SetText(Format("{0} {1}", Localize("DayResult_DayNumber"), SaveSystem::Data().Day.Number + 1));
    DrawLine(line, length);
    const bool isPerfect = !results.IsNotPerfectCombo();
    const bool isFull = isPerfect && entries >= length;
    _perfectBackgroundImage->Owner().SetActive(isFull);
    // A lone right decision gets no caption unless it fills the line. With a length of 5 the
    // second shows x2, the fourth x4 and the fifth the perfect text; an imperfect line has none.
    _comboText->Owner().SetActive(isFull || (isPerfect && entries > 1));
    _comboText->SetText(isFull ? Localize("ComboPanel_UI_Perfect")
                               : Format("{0} x{1}", Localize("ComboPanel_UI_Combo"), entries));
}

void InspectionFeedbackUI::DrawLine(const std::vector<int>& line, int length) {
    for (int slot = 0; slot < std::ssize(_comboContainers); ++slot) {
        Image& container = *_comboContainers[slot];
        container.Owner().SetActive(slot < length);
        // Slot 0 is left to the line after the loops. A length of 4 gives start, middle, middle,
        // end; a length of 1 gives just the end piece.
        if (slot >= 1 && slot < length) container.SetSprite(slot == length - 1 ? _comboIconEnd : _comboIconMiddle);
    }
    for (int entry = 0; entry < std::ssize(_comboFillers); ++entry) {
        Image& filler = *_comboFillers[entry];
        const bool isDrawn = entry < std::ssize(line) && entry < length;
        filler.Owner().SetActive(isDrawn);
        if (!isDrawn) continue;
        const bool isRight = line[entry] == DayResultsSaveData::RightDecision;
        filler.SetColor(isRight ? _correctColor : _wrongColor);
        filler.SetSprite(isRight ? "kit/check" : "kit/close");
    }
    _comboContainers.front()->SetSprite(length == 1 ? _comboIconEnd : _comboIconStart);
    const Vec2 size = _comboContainerTransform->SizeDelta();
    // Narrows the line to its used slots, so 3 slots of 44 make 132; the height stays.
    _comboContainerTransform->SetSizeDelta({_comboElementWidth * static_cast<float>(length), size.y});
}

void InspectionFeedbackUI::ShowCorrect() {
    _correctPanel->SetActive(true);
    _wrongPanel->SetActive(false);
    Show();
}

void InspectionFeedbackUI::ShowWrong() {
    _correctPanel->SetActive(false);
    _wrongPanel->SetActive(true);
    Show();
}

void InspectionFeedbackUI::Show() {
    StartRoutine(VLQLibrary::DOFadePanelGroup(_panelGroup, 1, FadeTime));
    // The timer starts along with the fade-in, so the show time includes it and runs to the start
    // of the fade-out.
    StartRoutine(VLQLibrary::DelayedCall([this] { Hide(); }, _showTime));
}

void InspectionFeedbackUI::Hide() { StartRoutine(VLQLibrary::DOFadePanelGroup(_panelGroup, 0, FadeTime)); }

} // namespace sequora

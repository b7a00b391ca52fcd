#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "foundation/money/currency_data.h"

#include <vector>

namespace engine {
class Group;
class Image;
class Rect;
class Text;
} // namespace engine

namespace sequora {

class NPC;
enum class NPCHealthStatusTypes;
enum class ZoneTypes;

/// On the HUD: a moment after each decision, whether it was right; and the day's line of decisions, which pays a
/// bonus when it fills without a wrong one. The line lives in the day's results, so it survives a reload.
class InspectionFeedbackUI final : public engine::Behaviour {
public:
    /// From the screen's top to the combo line's: under the counters and the training's lesson.
    static constexpr float ComboTop = 86;

    /// The most decisions that one day's line holds.
    static constexpr int MaxComboLength = 10;

    /// Once a day, as the line fills: whether every decision on it was right.
    static inline engine::Event<bool> OnFinishDayPerfectResult;

    static InspectionFeedbackUI& Build(engine::Object& object);

    /// A healthy person belongs in the camp, a suspicious one in the Sequora zone, an infected one in the
    /// elimination zone. Anywhere else is never wrong.
    static bool IsRightDecision(NPCHealthStatusTypes status, ZoneTypes zone);
    /// The length of today's line: the queue's size, within 1 and MaxComboLength.
    static int ComboLength();

    /// A decision on someone of that health; a re-check adds nothing to the line.
    void OnDecision(NPCHealthStatusTypes status, ZoneTypes zone, bool fromRecheck);

private:
    void OnEnable() override;
    void Start() override;
    void OnInspectionComplete(NPC& npc, ZoneTypes zone, bool fromRecheck);
    /// The day's line as the record holds it, with its caption and glow; hidden while it is empty, as it is from
    /// the night until the day's first decision.
    void ShowComboLine();
    void DrawLine(const std::vector<int>& line, int length);

    void ShowCorrect();
    void ShowWrong();
    void Show();
    void Hide();

    engine::Handle<engine::Group> _panelGroup;
    float _showTime = 0;
    float _delayToShowFeedback = 0;
    engine::Handle<engine::Object> _correctPanel;
    engine::Handle<engine::Text> _correctPanelText;
    engine::Handle<engine::Object> _wrongPanel;
    engine::Handle<engine::Text> _wrongPanelText;

    engine::Handle<engine::Object> _comboInfoContainer;
    /// Clear while the decision panel is open, whose close-up brings the person's name plate up under the line.
    engine::Handle<engine::Group> _comboGroup;
    engine::Handle<engine::Text> _dayNumberText;
    std::vector<engine::Handle<engine::Image>> _comboContainers;
    std::vector<engine::Handle<engine::Image>> _comboFillers;
    std::string _comboIconStart;
    std::string _comboIconMiddle;
    std::string _comboIconEnd;
    engine::Color _correctColor;
    engine::Color _wrongColor;
    engine::Handle<engine::Rect> _comboContainerTransform;
    float _comboElementWidth = 0;
    CurrencyData _comboReward;
    engine::Handle<engine::Text> _comboText;
    engine::Handle<engine::Image> _perfectBackgroundImage;
};

} // namespace sequora

#pragma once

#include "engine/core/color.h"
#include "foundation/money/currency_data.h"
#include "player/stations/mini_game_ui.h"

#include <array>
#include <functional>

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace sequora {

class Laboratory;
struct LabResearchRequirementSO;
struct SaveData;

/// One line of the research panel: what a stage asks for, and what the player holds.
struct ResearchPanelUIData {
    engine::Handle<engine::Object> Panel;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Amount;
    engine::Handle<engine::Button> TipButton;
    engine::Handle<engine::Group> TipPanel;
    engine::Handle<engine::Text> TipText;
    engine::Handle<engine::Button> RewardedButton;
    engine::Handle<engine::Image> RewardedAdIcon;
};

/// The laboratory's panel: the vaccine in research, its stages, what the next one asks for with what the player
/// holds, an ad for each thing that is short, and the button that pays and starts the stage.
class LaboratoryUI final : public MiniGameUI {
public:
    static inline engine::Event<> OnEnterLab;
    static inline engine::Event<CurrencyData> OnResearchClicked;

    static constexpr int RowCount = 4;

    static LaboratoryUI& Build(engine::Object& object);

    void Initialize(const SaveData& data, Laboratory& laboratory, const LabResearchRequirementSO& requirement,
                    int level, int totalLevels);
    /// Whether everything but the money is there.
    bool SetupRequirements(const SaveData& data, const LabResearchRequirementSO& requirement);
    void Exit() { OnExitButtonClicked(); }

private:
    void OnEnable() override;
    void OnExitButtonClicked() override;
    void OnResearchButtonClick();
    void OnChangeResource(ResourceTypes type, int amount);
    void OnTipButtonClick(int row);
    void ShowRow(int row, std::string_view nameKey, std::string_view tipKey, std::string_view icon, int held,
                 int needed, std::function<void()> topUp);
    void Refill();

    engine::Handle<engine::Text> _header;
    engine::Handle<engine::Text> _progressText;
    engine::Handle<engine::Text> _progressStagesText;
    engine::Handle<engine::Text> _requirementsHeader;
    engine::Handle<engine::Image> _progressFiller;
    std::array<ResearchPanelUIData, RowCount> _panels;
    engine::Color _enoughColor;
    engine::Color _notEnoughColor;
    float _tipPanelDuration = 3;
    engine::Handle<engine::Button> _researchButton;
    engine::Handle<engine::Text> _researchButtonActionText;
    engine::Handle<engine::Text> _researchButtonPriceText;
    std::array<engine::Subscription, RowCount * 2> _rowBindings;

    engine::Handle<Laboratory> _laboratory;
    const LabResearchRequirementSO* _requirement = nullptr;
    CurrencyData _price;
    int _level = 0;
    int _totalLevels = 1;
};

} // namespace sequora

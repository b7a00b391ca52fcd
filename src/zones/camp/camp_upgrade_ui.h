#pragma once

#include "foundation/money/currency_data.h"
#include "monetization/placement_types.h"
#include "player/stations/mini_game_ui.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace sequora {

/// Where a building stands on its ladder of levels, as its panel shows it.
struct UpgradeView {
    int Level = 0;
    int MaxLevel = 0;
    /// The price of the step from level i at index i.
    const std::vector<CurrencyData>* Prices = nullptr;
    /// Whether the generator has a unit to spare; empty for a step that does not depend on it.
    std::optional<bool> HasEnergy;
};

/// The panel of a base building: its title and level, a line or two about it, and the upgrade button with the price
/// of the next level. Below the top level a step that needs energy is locked, with a notice, while the generator has
/// none to spare. It lasts for one visit to the station.
class CampUpgradeUI : public MiniGameUI {
public:
    static constexpr int Lines = 2;

    /// The station listens while its panel is open.
    engine::Event<CurrencyData> OnUpgradeClicked;

    /// `icon` stands beside the title.
    static CampUpgradeUI& Build(engine::Object& object, InterstitialPlacementTypes exitPlacement, std::string icon);

    /// `headerKey` is a text key.
    void Initialize(std::string_view headerKey);
    /// The text of one of the lines under the level.
    void SetLine(int line, const std::string& text);
    /// True at the top level, where the button offers nothing.
    bool ShowUpgrade(const UpgradeView& view);

    const CurrencyData& UpgradePrice() const { return _upgradePrice; }
    const engine::Text& LevelText() const { return *_levelText; }
    const engine::Text& Line(int line) const { return *_lines.at(line); }

protected:
    /// For a template: the window and the shared controls. What is added to the returned column stands between the
    /// lines and the upgrade button.
    static engine::Object& Furnish(engine::Object& object, CampUpgradeUI& ui, InterstitialPlacementTypes exitPlacement,
                                   std::string icon);

    void OnEnable() override;
    void OnDisable() override;
    void OnExitButtonClicked() override;
    void OnUpgradeClick();
    /// A press's feedback: the button swings, clicks and buzzes.
    static void Press(engine::Object& button);

    engine::Handle<engine::Text> _header;
    engine::Handle<engine::Text> _levelText;
    std::vector<engine::Handle<engine::Text>> _lines;
    engine::Handle<engine::Button> _upgradeButton;
    engine::Handle<engine::Text> _upgradeButtonText;
    engine::Handle<engine::Text> _upgradeButtonPrice;
    engine::Handle<engine::Object> _lockEnergyState;
    engine::Handle<engine::Text> _lockEnergyStateText;

    CurrencyData _upgradePrice;
    InterstitialPlacementTypes _exitPlacement = InterstitialPlacementTypes::OnExitCampResourceUI;
};

/// "{0}$", or "---" where nothing can be bought.
std::string PriceText(const std::optional<CurrencyData>& price);

} // namespace sequora

#pragma once

#include "engine/core/color.h"
#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"
#include "npc/health/symptom_types.h"
#include "npc/npc_navigation_target.h"
#include "zones/zone_types.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Group;
class Image;
class JsonIn;
class Text;
} // namespace engine

namespace sequora {

class NPC;
class SymptomObject;
enum class MiniGames;

/// How an entry of one danger looks.
struct SymptomPanelData {
    SymptomDangerTypes Danger = SymptomDangerTypes::Suspicious;
    std::string PanelBackground;
    std::string PanelIcon;
    ENGINE_FIELDS(Danger, PanelBackground, PanelIcon)
};

/// settings/npc/symptoms_ui.json: the entries' looks, and the shake of the panel as it turns to another NPC.
struct SymptomUISettings {
    std::vector<SymptomPanelData> Symptoms;
    /// Units to the left.
    float ShakeOffset = 100;
    float ShakeDuration = 0.3f;
    ENGINE_FIELDS(Symptoms, ShakeOffset, ShakeDuration)

    static const SymptomUISettings& Load();
    void Check(const engine::JsonIn& in) const;

    /// Those of the first entry when no entry has that danger.
    const std::string& GetIcon(SymptomDangerTypes danger) const;
    const std::string& GetBackground(SymptomDangerTypes danger) const;
};

/// One line of the list.
struct SymptomSlot {
    engine::Handle<engine::Object> Panel;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Group> Group;
    engine::Handle<engine::Image> Background;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Group> TutorialInfo;
    engine::Handle<engine::Text> TutorialText;
};

/// The heads-up list of what the player has found on the NPC at the check point or the recheck point: its name, a
/// line for each symptom found, the temperature and the lungs while they are open, a banner once everything is
/// found, and the blood test's verdict.
class SymptomsUI final : public engine::Behaviour {
public:
    static constexpr std::string_view UndefinedValue = "---";
    static constexpr std::string_view TemperatureSign = " °C";

    static SymptomsUI& Build(engine::Object& object);

    engine::Handle<NPC> ActiveNPC() const { return _activeNPC; }
    bool IsShown() const { return _isActive; }
    /// The names on the lines that are on, in order.
    std::vector<std::string> Entries() const;

private:
    void OnEnable() override;
    void Start() override;

    void Show();
    void Hide();
    void OnUpdateVisionNPC(NPC* npc);
    void OnReachDestination(NPC& npc, NPCNavigationTarget target);
    void UpdateNPCInfo();
    void Clear();
    void ShowSymptomPanel(SymptomObject& symptom, bool isNeedFlyingIcon);
    void UpdateBanner(bool isNeedFlying);
    void FlyingIconEffect(const std::string& icon, engine::Image& target);
    void FlyingAllSymptomsPanel();
    void UpdateUndefinedPanels();
    void OnDecisionOrDeath();
    void OnInjectNPC(NPC& npc);
    void OnStartMiniGame(MiniGames kind);
    void OnExitMiniGame(MiniGames kind);
    /// While a bag lies open on the table the list steps aside, as it does for a station, so that every item on the
    /// table can be seen.
    void OnOpenBaggage();
    void OnCloseBaggage();
    bool IsCovered() const { return _isMiniGameActive || _isBaggageOpen; }
    void OnStartLookAtDetectedSymptom(const std::string& name);
    void OnStopLookAtDetectedSymptom(const std::string& name);
    void OnPressSymptomPanel(int slot);
    engine::Routine ShowTutorialInfo(int slot);
    bool IsShownNPC(const NPC& npc) const;
    /// As tall as the lines that are on, so that the list reaches no lower than it must.
    void FitToRows();

    const SymptomUISettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Text> _npcName;
    engine::Handle<engine::Text> _header;
    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Object> _panel;
    engine::Handle<engine::Object> _list; ///< The column of lines.
    float _heightBesideList = 0;          ///< The name, the header, the padding and the gaps.
    float _listGap = 0;
    std::vector<SymptomSlot> _slots;
    engine::Handle<engine::Object> _undefinedPanelTemperature;
    engine::Handle<engine::Image> _undefinedPanelTemperatureImage;
    engine::Handle<engine::Text> _undefinedPanelTemperatureText;
    engine::Handle<engine::Object> _undefinedPanelLungs;
    engine::Handle<engine::Image> _undefinedPanelLungsImage;
    engine::Handle<engine::Text> _undefinedPanelLungsText;
    std::string _undefinedPanelSprite;
    std::string _definedPanelSprite;
    engine::Handle<engine::Object> _noSymptomsPanel;
    engine::Handle<engine::Text> _injectedStateText;
    engine::Color _infectedColor;
    engine::Color _healthColor;
    engine::Handle<engine::Object> _allSymptomsFoundPanel;

    engine::Handle<NPC> _activeNPC;
    engine::RoutineHandle _tutorialInfo;
    engine::Vec3 _defaultPos{};
    std::string _temperaturePrefix;
    std::string _lungsPrefix;
    std::string _lungsHealthyPrefix;
    bool _isActive = false;
    bool _isMiniGameActive = false;
    bool _isBaggageOpen = false;
    bool _hasAnySymptoms = false;
};

} // namespace sequora

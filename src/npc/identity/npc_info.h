#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "npc/npc_camp_status_save_data.h"
#include "npc/npc_info_save_data.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace sequora {

struct HealthStatusData;
struct NPCMeshSettingsSO;

/// Gives an NPC its identity, and shows the label over its head: name and profession at a check point, the results
/// of injections, hit points in an attack, and its condition in the camp.
class NPCInfo final : public engine::Behaviour {
public:
    static NPCInfo& Build(engine::Object& object);

    /// Draws a new identity that fits the body, and floats the label over its head.
    void Create(const NPCMeshSettingsSO& body, float headHeight);
    /// From now on works on that very record.
    void Load(std::shared_ptr<NPCInfoSaveData> record);
    const std::shared_ptr<NPCInfoSaveData>& Data() const { return _data; }

    void OnReachCheckZone();
    void OnExitCheckZone();
    void OnAttack();
    void OnDeath() { OnExitCheckZone(); }

    /// Puts the bars in place of the name.
    void UpdateHealth(float hitPoints, float armor);
    /// In a build for testing, tags the name with the true state of health.
    void SetStatusToName(const HealthStatusData& health);
    void SetInjectedState(const HealthStatusData& health);
    void SetVaccineState();
    /// Floats the face of the condition over the head, as the camp's own sign shows it.
    void UpdateCampCondition(NPCCampConditionTypes condition);
    /// For a pose in which the head is not above the feet.
    void SetInfoContainerHeightForCamp(engine::Vec3 localPosition);

    bool IsLabelShown() const;
    /// The face over the head in the camp, or empty while none shows.
    std::string CampIcon() const;
    /// The name line as it reads.
    const std::string& NameLine() const;
    /// How much larger than at the gate the plate is drawn.
    float PlateScale() const;

private:
    struct Bar {
        engine::Handle<engine::Object> Container;
        engine::Handle<engine::Image> Filler;

        void Show(float points) const;
    };

    void LateUpdate() override;
    void UpdateInfo();
    void HideInjections();
    void ShowLabel(bool isShown);
    void SetPlateScale(float scale);

    engine::Handle<engine::Object> _infoContainer;
    engine::Handle<engine::Object> _plate;
    engine::Handle<engine::Object> _campFace;
    float _plateScale = 1;
    engine::Handle<engine::Text> _info;
    engine::Handle<engine::Text> _professionInfo;
    engine::Handle<engine::Text> _injectedStateText;
    engine::Handle<engine::Text> _vaccinedStateText;
    engine::Handle<engine::Image> _campConditionIcon;
    Bar _healthBar;
    Bar _armorBar;
    engine::Color _infectedColor;
    engine::Color _healthColor;
    /// Over the root.
    float _defaultInfoContainerHeight = 1.867f;
    bool _isFacingPlayer = false;

    std::shared_ptr<NPCInfoSaveData> _data = std::make_shared<NPCInfoSaveData>();
};

} // namespace sequora

#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"
#include "npc/npc_camp_status_save_data.h"
#include "npc/npc_info_save_data.h"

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

    /// Draws a new identity that fits the body.
    void Create(const NPCMeshSettingsSO& body);
    void Load(std::shared_ptr<NPCInfoSaveData> record);
    const std::shared_ptr<NPCInfoSaveData>& Data() const { return _data; }

    void OnReachCheckZone();
    void OnExitCheckZone();
    void OnAttack();
    void OnDeath() { OnExitCheckZone(); }

    /// Puts the bars in place of the name.
    void UpdateHealth(float hitPoints, float armor);
    /// In a test build, tags the name with the true state of health.
    void SetStatusToName(const HealthStatusData& health);
    void SetInjectedState(const HealthStatusData& health);
    void SetVaccineState();
    void UpdateCampCondition(NPCCampConditionTypes condition);
    /// For a pose in which the head is not above the feet.
    void SetInfoContainerHeightForCamp(engine::Vec3 localPosition);

private:
    struct Bar {
        engine::Handle<engine::Image> Filler;
        engine::Handle<engine::Image> SmoothFiller;

        void Show(float points) const;
        void Reset() const;
    };

    void LateUpdate() override;
    void UpdateInfo();
    void HideInjections();

    engine::Handle<engine::Object> _infoContainer;
    engine::Handle<engine::Object> _namePlate;
    engine::Handle<engine::Text> _info;
    engine::Handle<engine::Text> _professionInfo;
    engine::Handle<engine::Text> _injectedStateText;
    engine::Handle<engine::Text> _vaccinedStateText;
    engine::Handle<engine::Image> _campConditionIcon;
    Bar _healthBar;
    Bar _armorBar;
    engine::Color _infectedColor;
    engine::Color _healthColor;
    float _defaultInfoContainerHeight = 1.867f;

    std::shared_ptr<NPCInfoSaveData> _data = std::make_shared<NPCInfoSaveData>();
};

} // namespace sequora

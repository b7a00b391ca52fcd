#pragma once

#include "engine/core/color.h"
#include "npc/health/npc_health_status_types.h"
#include "player/interaction/interactable.h"
#include "player/tools/tool_types.h"

namespace engine {
class AudioSource;
class MeshRenderer;
} // namespace engine

namespace sequora {

class NPC;
struct BreatheSettingsSO;
struct HealthStatusData;

/// A pair of lungs inside an NPC's chest, seen through it only while the stethoscope listens. Their colour, sound
/// and breath come from the health record, and show as far as the listening has come.
class NPCLungs final : public Interactable {
public:
    NPCLungs() : Interactable(InteractableTypes::Lungs) {}
    /// `object` sits in the chest; the lungs are built in it for the NPC's present body.
    static NPCLungs& Build(engine::Object& object, NPC& npc, const BreatheSettingsSO& settings);

    /// Both lung kinds read as suspicious, as that kind is tested first.
    void SetHealth(const HealthStatusData& health);
    void SetZombieState() { SetState(NPCHealthStatusTypes::Infected); }
    void OnReachCheckZone();
    void OnExitCheckZone();
    void OnAttack();
    void OnDeath();

    NPCHealthStatusTypes State() const { return _state; }
    bool IsShown() const;
    bool IsFullDetected() const { return _isFullDetected; }
    /// The listening's progress as the lungs show it: the breath's depth.
    float Coefficient() const { return _lungsBlendshapeCoefficient; }
    float Volume() const;
    engine::Color CurrentColor() const;

    InteractionTypes GetInteractionType() const override { return InteractionTypes::CheckLungs; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetState(NPCHealthStatusTypes state);
    void UpdateState();
    void StartBreathProccess();
    void ClearEffects();
    void OnUpdateListening(float progress);
    engine::Routine BreatheRoutine();
    void SetShapes(float inhale, float exhale);
    void SetColor(engine::Color color);

    const BreatheSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<NPC> _npc;
    engine::Handle<engine::Object> _model;
    engine::Handle<engine::MeshRenderer> _mesh;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::RoutineHandle _breathe;
    NPCHealthStatusTypes _state = NPCHealthStatusTypes::Healthy;
    engine::Color _targetColor;
    float _breatheDuration = 1;
    float _lungsBlendshapeCoefficient = 0;
    int _inhaleShape = -1;
    int _exhaleShape = -1;
    bool _isActiveTool = false;
    bool _isOnCheck = false;
    bool _isLookAtMe = true;
    bool _isFullDetected = false;
    bool _isAlive = true;
    bool _audioSourceWasActive = false;
};

} // namespace sequora

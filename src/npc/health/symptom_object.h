#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "foundation/money/currency_data.h"
#include "player/interaction/interactable.h"
#include "player/tools/tool_types.h"

namespace engine {
class JsonIn;
class ParticleSystem;
} // namespace engine

namespace sequora {

struct SymptomSettings;

/// settings/npc/symptom_check.json: how long a symptom must be looked at, and what finding it pays.
struct SymptomCheckSettings {
    /// Seconds of looking.
    float DetectDuration = 1.2f;
    /// The factor on that time at no health (x) and at full health (y).
    engine::Vec2 HealthDetectDurationCoefficient{1.6f, 1};
    /// Degrees, 0..360, of the flat angle between the mark's face and the way to the camera that counts as seeing it.
    engine::Vec2 VisionAngleRange{0, 360};
    CurrencyData DetectReward = CurrencyData::Soft(10);
    /// The draw order of a mark as it is, and once the spray makes it glow: from queue::Unmasked on, the ultraviolet
    /// stencil no longer hides it.
    int DefaultRenderQueue = engine::queue::Decal;
    int SprayRenderQueue = engine::queue::Unmasked;
    ENGINE_FIELDS(DetectDuration, HealthDetectDurationCoefficient, VisionAngleRange, DetectReward, DefaultRenderQueue,
                  SprayRenderQueue)

    static const SymptomCheckSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// A symptom on a body or an item, which the player finds by looking at it for a moment. It can be looked at only
/// while its NPC stands at a check point, and some kinds only with a tool in hand or under ultraviolet light.
class SymptomObject final : public Interactable {
public:
    /// The look timer starts on an unfound symptom.
    static inline engine::Event<> OnStartLooking;
    /// With the share of the look done.
    static inline engine::Event<float> OnUpdateLookTimer;
    /// The look timer is abandoned.
    static inline engine::Event<> OnStopLooking;
    static inline engine::Event<SymptomObject&> OnSuccessDetection;
    /// A fever wants the guide pointer, until the game's first fever has been found; and no longer does.
    static inline engine::Event<SymptomObject&> OnShowPointer;
    static inline engine::Event<SymptomObject&> OnClearPointer;
    /// With the symptom's name, as the player looks at one already found, and away.
    static inline engine::Event<const std::string&> OnStartLookAtDetectedSymptom;
    static inline engine::Event<const std::string&> OnStopLookAtDetectedSymptom;

    SymptomObject() : Interactable(InteractableTypes::SymptomObject) {}
    /// `object` already holds the mark, if the kind has one; `size` is the box that is looked at.
    /// The look volume is `size` across, with its middle at `center` in the object's space.
    static SymptomObject& Build(engine::Object& object, const SymptomSettings& symptom, engine::Vec3 size,
                                engine::Vec3 center = {});

    const SymptomSettings& Symptom() const { return *_symptom; }
    bool IsDetected() const { return _isDetected; }
    bool IsDetectedBySpray() const { return _isDetectedBySpray; }
    bool IsOnAliveNPC() const { return !_isDeath; }
    bool IsLookable() const { return _isInCheckZone && _isActive; }
    /// A sprayed mark glows, and sparkles while its NPC stands at a check point.
    bool IsGlowing() const;
    bool IsSparkling() const;
    /// Fingerprints are found from any side.
    bool DontNeedToCheckAngle() const;

    /// As the body is rebuilt: no reward and no events.
    void LoadDetectedState(bool isDetected, bool isDetectedBySpray);
    /// Pays once, and tells everyone. Nothing for one found already or on a corpse.
    void SuccessDetection(bool bySpray);
    void OnEnterCheckZone();
    void OnExitCheckZone();
    void OnDeath();

    std::string GetCursorText() const override;
    /// Seen from within the settings' angles of the mark's face; fingerprints from anywhere.
    bool IsInView(const engine::Object& eye) const override;
    void StartLooking() override;
    void StopLooking() override;
    void Enable() override;
    void Disable() override;

private:
    void OnEnable() override;
    void TryToEnable();
    bool CheckSpecificConditions() const;
    bool CanBeVisible() const;
    void CheckToCallPointers();
    void CheckToClearPointers();
    /// The glow of a sprayed mark. On a load it sparkles only at a check point.
    void EnableDetectedBySprayState(bool isLoaded);
    void DisableDetectedBySprayState();
    void SetMarkQueue(int queue);
    void StopSprayFx();
    engine::Routine LookRoutine();
    const std::string& Name() const;

    const SymptomSettings* _symptom = nullptr; ///< An entry of the catalogue, which outlives every scene.
    const SymptomCheckSettings* _settings = nullptr;
    engine::Handle<engine::Object> _visibleObject;
    engine::Handle<engine::ParticleSystem> _detectedSprayFx;
    engine::RoutineHandle _lookRoutine;
    float _healthDetectDurationCoefficient = 1;
    bool _isInCheckZone = false;
    bool _isDetected = false;
    bool _isDetectedBySpray = false;
    bool _isActiveLooking = false;
    bool _hasActivePointer = false;
    bool _isDeath = false;

    /// The tool in hand, as the last change of tools said; shared by every symptom.
    static inline ToolTypes _activeTool = ToolTypes::Scanner;
};

} // namespace sequora

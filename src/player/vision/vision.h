#pragma once

#include "engine/scene/behaviour.h"
#include "player/interaction/cursor_icon_types.h"
#include "player/tools/tool_types.h"
#include "player/vision/vision_data.h"

#include <array>
#include <limits>

namespace engine {
struct RayHit;
}

namespace sequora {

class Collectable;
class Interactable;
class InteractionHandler;
class MiniGame;
class NPC;
class SymptomObject;

/// Finds what lies under the crosshair, with one timed ray for each kind of target, and tells the interaction handler
/// what to offer. Each ray remembers its target until it misses or meets another.
class Vision final : public engine::Behaviour {
public:
    /// The rays start so far behind the camera, so that they do not start inside what the player leans over.
    static constexpr float RayBackOffset = 0.33f;
    /// Seconds between casts, by VisionRayFrequencyTypes.
    static constexpr std::array<float, 5> UpdateTimes = {0.5f, 0.3f, 0.2f, 0.08f, 0.033f};

    // With the crosshair's icon and its text.
    static inline engine::Event<CursorIconTypes, const std::string&> OnLookAtCollectable;
    static inline engine::Event<CursorIconTypes, const std::string&> OnLookAtSymptom;
    static inline engine::Event<CursorIconTypes, const std::string&> OnLookAtNPC;

    /// On every tick that hits a body, with its distance; and on every tick that hits none.
    static inline engine::Event<float> OnUpdateStencilDistance;
    static inline engine::Event<> OnLostStencilCapsule;
    static inline engine::Event<> OnLookAtLungs;
    /// The lungs are no longer looked at, whether the view went to nothing or to something else.
    static inline engine::Event<> OnLostLungs;
    /// A living NPC comes into view after none was; null on every tick that hits no body.
    static inline engine::Event<sequora::NPC*> OnUpdateVisionNPC;

    /// `eye` is the camera whose forward the rays follow.
    static Vision& Build(engine::Object& object, InteractionHandler& handler, engine::Object& eye,
                         std::vector<VisionData> rays, float maxDistanceToGrab);

    void Pause() { _isActive = false; }
    void Resume() { _isActive = true; }
    bool IsActive() const { return _isActive; }
    /// Like Pause and Resume, but they also switch every ray.
    void Disable() { SetRaysActive(false); }
    void Enable() { SetRaysActive(true); }

    engine::Handle<sequora::NPC> NPC() const { return _currentNPC; }
    /// The point under the crosshair, or the end of the ray; and the normal of the last surface that was hit.
    engine::Vec3 Position() const { return _currentVisionPos; }
    engine::Vec3 Normal() const { return _currentVisionNormal; }

    /// The part of the body that the ray hit.
    engine::Handle<engine::Object> GetNPCCapsuleObject() const { return _npcCapsuleObject; }
    engine::Handle<Collectable> GetCollectableObject() const { return _collectable; }
    engine::Handle<Interactable> GetInteractableObject() const { return _interactable; }
    engine::Handle<MiniGame> GetMiniGameTarget() const { return _miniGame; }

private:
    void OnEnable() override;
    void OnDisable() override { Disable(); }
    void Start() override;
    void Update() override;
    void OnActivateToolType(ToolTypes type);
    void OnSuccessDetection(SymptomObject& symptom);

    void SetRaysActive(bool isActive);
    void Raycast(int frequency);
    void OnHit(const VisionData& ray, const engine::RayHit& hit);
    void OnMiss(const VisionData& ray);

    void SeeBody(engine::Object& object);
    void LoseBody();
    void CheckToGrab();
    void SeeStation(engine::Object& object);
    void LoseStation();
    void SeeInteractable(engine::Object& object);
    void LoseInteractable();
    void SeeCollectable(engine::Object& object);
    void LoseCollectable();

    engine::Handle<InteractionHandler> _interactionHandler;
    std::vector<VisionData> _visions;
    float _maxDistanceToGrab = 2.2f;

    engine::Handle<engine::Object> _cameraTransform;
    std::array<float, UpdateTimes.size()> _updateTimers{};

    engine::Handle<sequora::NPC> _currentNPC;
    engine::Handle<engine::Object> _npcCapsuleObject;
    // Each set remembers the object it hit, and the part it looks for there, if the object has one.
    engine::Handle<engine::Object> _collectableObject;
    engine::Handle<engine::Object> _miniGameTarget;
    engine::Handle<engine::Object> _interactionObject;
    engine::Handle<Collectable> _collectable;
    engine::Handle<MiniGame> _miniGame;
    engine::Handle<Interactable> _interactable;
    // A target may be destroyed while it is looked at, and the button must still be cleared.
    bool _hasCollectable = false;
    bool _hasStation = false;
    bool _hasInteractable = false;
    bool _hasLungs = false;

    ToolTypes _activeTool = ToolTypes::Scanner;
    engine::Vec3 _currentVisionPos{0};
    engine::Vec3 _currentVisionNormal{0, 1, 0};
    float _rayDistance = std::numeric_limits<float>::max();
    float _scannerVisionRaycastLength = 0;
    /// The button offers to grab a body.
    bool _hasGrabBody = false;
    bool _isActive = false;
};

} // namespace sequora

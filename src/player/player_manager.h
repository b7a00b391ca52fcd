#pragma once

#include "foundation/singleton_behaviour.h"
#include "player/tools/tool_types.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

namespace sequora {

class ControlUI;
class FirstPersonCharacter;
class InteractionHandler;
class MobileController;
class NPC;
class PauseUI;
class ToolsInventory;
class Vision;
struct PlayerLocationData;
struct SaveData;

/// The player, as the rest of the game reaches them. Its object is the body: it stands at the feet and carries the
/// capsule that enters triggers.
class PlayerManager final : public SingletonBehaviour<PlayerManager> {
public:
    /// `controls` must come before `object` in the scene, so that the pads are up to date when they are read.
    /// `view` is filled with the main camera. A new game starts at `start`.
    static PlayerManager& Build(engine::Object& object, ControlUI& controls, engine::Object& view,
                                engine::Object& start);
    /// The collider is the player's capsule.
    static bool IsPlayer(const engine::Collider& collider);

    // For the sections of the scene that are built after the player.
    void SetTools(ToolsInventory& tools);
    void SetPauseUI(sequora::PauseUI& pauseUI);

    MobileController& Controller() const { return *_controller; }
    FirstPersonCharacter& Character() const { return *_character; }
    sequora::Vision& Vision() const { return *_vision; }
    InteractionHandler& Interaction() const { return *_interaction; }
    engine::Handle<ToolsInventory> Tools() const { return _tools; }
    engine::Handle<sequora::PauseUI> PauseUI() const { return _pauseUI; }

    engine::Vec3 Position() const { return Owner().Position(); }
    /// The eye: where aimed actions start, and which way they go.
    engine::Object& CameraPoint() const { return *_cameraPoint; }
    /// Draws Layers::HandTools over the world. What the player holds hangs on its object.
    engine::Camera& HandsCamera() const { return *_handsCamera; }

    engine::Handle<NPC> VisionNPC() const;
    engine::Vec3 VisionPoint() const;
    engine::Vec3 VisionNormal() const;
    ToolTypes ActiveTool() const;

    PlayerLocationData Location() const;
    void SetLocation(const PlayerLocationData& location);

    /// Switch the pads and the vision together.
    void DisableActivity();
    void EnableActivity();
    /// The same, for the scene's events: the game going to the background and coming back.
    void Pause() { DisableActivity(); }
    void Resume() { EnableActivity(); }

private:
    void AfterInit() override;
    void OnEnable() override;
    void InitializeUI();
    void InitializeComponents();
    void OnLoadSave(SaveData& data);
    void OnApplicationPause(bool isPaused);

    engine::Handle<MobileController> _controller;
    engine::Handle<sequora::Vision> _vision;
    engine::Handle<InteractionHandler> _interaction;
    engine::Handle<FirstPersonCharacter> _character;
    engine::Handle<ToolsInventory> _tools;
    engine::Handle<engine::Object> _cameraPoint;
    engine::Handle<engine::Camera> _handsCamera;
    engine::Handle<ControlUI> _controlUI;
    engine::Handle<sequora::PauseUI> _pauseUI;
    engine::Handle<engine::Object> _start;
    /// Sparkles before the eyes when a purchase is confirmed.
    engine::Handle<engine::ParticleSystem> _iapFx;
    /// The player was free to move when the game went to the background, and is given it back on return.
    bool _isPausedInBackground = false;
};

} // namespace sequora

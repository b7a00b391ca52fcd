#pragma once

#include "engine/scene/behaviour.h"

#include <optional>

namespace engine {

struct Controller;
class LayerPlayer;
class PoseWriter;

/// Plays a controller's clips on the nodes and blend shapes below its object, between routines and late update, so
/// late update may overrule any bone. The pose that the nodes have when it first runs is their rest pose.
///
/// Disabling it leaves the nodes as they are, and puts its parameters, weights and states back to the controller's
/// defaults. Naming a parameter or a state that the controller lacks is a fault. docs/content.md has the formats.
class Animator final : public Behaviour {
public:
    /// A clip's named moment has come, such as "OnFootstep". None is missed, however long the frame or far the camera.
    Event<std::string_view> OnClipEvent;

    /// NAME of content/controllers/NAME.json, or the name of a single clip to play.
    explicit Animator(std::string_view controller);
    explicit Animator(const Controller& controller);
    ~Animator() override;

    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// 0..1.
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;

    /// Starts the state from its beginning, on the first layer that has it.
    void Play(std::string_view state, float fadeSeconds = 0);
    /// The state that is playing or fading in.
    const std::string& StateName(int layer = 0) const;

    /// Multiplies the pace of everything; 0 pauses.
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    /// Goes on while the game is paused, as the interface must.
    void UseRealTime() { _usesRealTime = true; }

    /// Moves on and poses the nodes now. Every frame does this by itself; call it to show a pose without waiting.
    void Advance(float seconds);

private:
    class Runner;
    enum class Posing { None, Nodes, NodesAndShapes };

    void OnEnable() override;
    void OnDisable() override;

    void RunFrame(std::optional<Vec3> viewpoint, std::int64_t turn);
    Posing PosingFor(std::optional<Vec3> viewpoint, std::int64_t turn) const;
    void MeasureGroundSpeed(float seconds);
    void Step(float seconds, Posing posing);
    void FollowTransitions();
    void Restart();
    int ParameterIndex(std::string_view name) const;

    const Controller& _controller;
    std::vector<float> _parameters;
    std::vector<LayerPlayer> _layers;
    std::unique_ptr<PoseWriter> _writer;
    std::optional<Vec3> _lastPosition;
    float _speed = 1;
    bool _usesRealTime = false;
    bool _hasPosed = false;
    bool _isEnlisted = false;
};

} // namespace engine

#pragma once

#include "engine/scene/behaviour.h"
#include "zones/zone_types.h"

namespace engine {
class Text;
}

namespace sequora {

struct HealthStatusData;
struct NPCThoughtSO;

/// An NPC's speech bubble. It stays for as long as its phrase takes to read, grows as the player comes near, and is
/// never shown in the tutorial.
class NPCThought final : public engine::Behaviour {
public:
    /// A bubble has opened, with its phrase.
    static inline engine::Event<NPCThought&, const std::string&> OnSpeak;

    static NPCThought& Build(engine::Object& object);

    /// `headHeight`: metres from the feet to the head's joint, over which the bubble's places are reckoned, so that it
    /// floats beside the face of the short and of the tall alike.
    void Create(float headHeight);
    /// Closes any bubble at once.
    void Stop() { StopRoutine(); }
    /// A greeting, or now and then an excuse for one of the symptoms.
    void OnReachCheckZone(const HealthStatusData& health);
    void OnReachRecheckZone();
    void OnExitCheckZone(ZoneTypes decision);
    void AttackPlayer();
    void OnDeath() { StopRoutine(); }

    bool IsShown() const;
    const std::string& Phrase() const;

private:
    void OnDisable() override { StopRoutine(); }

    void ShowThought(const std::string& text);
    void StopRoutine();
    engine::Routine ShowBubble(float seconds);
    void FollowPlayer(bool canHide);

    const NPCThoughtSO* _settings = nullptr; ///< Lives as long as the world.
    /// Follows the player's distance; the bubble inside it grows and shrinks.
    engine::Handle<engine::Object> _thoughtContainer;
    engine::Handle<engine::Object> _bubble;
    engine::Handle<engine::Text> _thoughtText;
    engine::RoutineHandle _thoughtRoutine;
};

} // namespace sequora

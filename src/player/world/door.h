#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/behaviour.h"

namespace engine {
class AudioSource;
class Collider;
} // namespace engine

namespace sequora {

class NPC;

/// One leaf of a door: it turns about its vertical axis, and may slide as well. Angles are degrees, positions local.
struct DoorData {
    engine::Handle<engine::Object> RotateTransform;
    float OpenAngleY = 0;
    float CloseAngleY = 0;
    bool UseMovement = false;
    engine::Handle<engine::Object> MoveTransform;
    engine::Vec3 OpenPosition{0};
    engine::Vec3 ClosePosition{0};
};

/// A door that opens by itself for the player and for walking NPCs, through a trigger about it, and closes once
/// nobody it opened for is left inside.
class Door final : public engine::Behaviour {
public:
    struct Sounds {
        engine::AudioClip Open = "doors/open";
        engine::AudioClip Close = "doors/close";
    };

    /// `object` already holds the trigger. Solid leaves stop nobody while the door stands open.
    static Door& Build(engine::Object& object, std::vector<DoorData> leaves, const Sounds& sounds,
                       float openDuration = 0.3f);

    /// Whether the player may open it. Withdrawn while the player is inside, the door shuts behind them.
    void ChangePlayerAccess(bool isAllowed);
    bool IsOpen() const { return _isOpen; }
    bool HasPlayer() const { return _hasPlayer; }

    void TryToOpen();
    void TryToClose();

private:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsListed(const NPC& npc) const;
    void TurnLeaves(bool isOpen);
    void SetLeavesSolid(bool isSolid);

    bool _isReadPlayer = true;
    bool _isReadNPC = true;
    std::vector<DoorData> _doors;
    engine::Handle<engine::AudioSource> _audioSource;
    Sounds _sounds;
    float _openDuration = 0.3f;
    std::vector<engine::Handle<NPC>> _npcs;
    bool _hasPlayer = false;
    bool _isOpen = false;
};

} // namespace sequora

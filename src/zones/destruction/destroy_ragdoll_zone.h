#pragma once

#include "player/stations/mini_game.h"

#include <array>
#include <vector>

namespace engine {
class BoxCollider;
class Text;
class AudioSource;
} // namespace engine

namespace sequora {

class DestroyRagdollMechanism;
class NPC;
struct DestroyNPCZoneSettingsSO;
struct SaveData;

/// The destruction pit. Corpses dropped on its gates are found by their body parts in its trigger; a moment after
/// the player lets go of a body, the gates slide open, the chosen machine disposes of every corpse in the pit, the
/// gates close and each corpse pays. Its console is the station where the machine is chosen.
class DestroyRagdollZone final : public MiniGame {
public:
    static inline engine::Event<> OnCantUpgradeCauseNotOpen;
    static inline engine::Event<> OnCantUpgradeCauseIsActive;
    /// After each finished run.
    static inline engine::Event<> OnDestroyNPC;

    /// On the level's Pit anchor, with the console at `console` and the closed sign at `closedSign`.
    static DestroyRagdollZone& Build(engine::Object& object, engine::Object& console, engine::Object& closedSign);

    DestroyRagdollZone() : MiniGame(MiniGames::DestroyCorpse) {}

    bool TryToEnterMiniGame() override;
    /// Shows mechanism `number` in its idle state, and hides the others.
    void OnChangeMechanism(int number);
    void UpdateOpenState(const SaveData& data);
    void TryToStartDestroyProccess();

    bool IsOpen() const { return _isZoneOpen; }
    bool IsDestroyProccessActive() const { return _isDestroyProccessActive; }
    const std::vector<engine::Handle<NPC>>& TouchedNPCs() const { return _touchedNPC; }
    int TouchedCapsules() const { return _touchedCapsulesAmount; }
    DestroyRagdollMechanism& Mechanism(int number) const { return *_mechanisms.at(number); }
    const DestroyNPCZoneSettingsSO& Settings() const { return *_settings; }

private:
    void Start() override;
    void OnEnable() override;
    void OnExitButtonClicked() override;
    void OnFinishTutorial() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void OnLoadSave(SaveData& data);
    void OnNewDay(int day);
    void OnGrabRagdoll(NPC& npc);
    void OnUngrabRagdoll(NPC& npc);
    /// Corpses that have been released, or come back to life in their pooled body, since they were found.
    void ForgetLostNPC();
    void FindLeftCorpses();
    engine::Routine DestroyProccess();
    engine::Routine MoveGates(bool toOpen);

    engine::Handle<engine::BoxCollider> _trigger;
    std::vector<engine::Handle<engine::Object>> _gates;
    std::vector<engine::Vec3> _openGatesPositions;
    float _openGatesDuration = 1.2f;
    std::array<engine::Handle<DestroyRagdollMechanism>, 4> _mechanisms;
    const DestroyNPCZoneSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Object> _closeSign;
    engine::Handle<engine::Object> _closeVisualContainer;
    engine::Handle<engine::Text> _closeSignText;
    engine::Handle<engine::AudioSource> _gatesSource;

    std::vector<engine::Vec3> _closeGatesPositions;
    /// The gates stand open while the console is used, to show the machine.
    bool _areGatesOpenForView = false;
    engine::RoutineHandle _gatesRoutine;
    engine::Handle<NPC> _grabbedNPC;
    std::vector<engine::Handle<NPC>> _touchedNPC;
    int _touchedCapsulesAmount = 0;
    bool _isDestroyProccessActive = false;
    bool _isZoneOpen = false;
};

} // namespace sequora

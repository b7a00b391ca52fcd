#pragma once

#include "foundation/money/currency_data.h"
#include "npc/npc_identity_types.h"
#include "player/stations/mini_game.h"
#include "zones/lab/lab_save_data.h"

#include <vector>

namespace engine {
class Animator;
class AudioSource;
class CapsuleCollider;
class Text;
} // namespace engine

namespace sequora {

class Door;
class LabResearchWorldPlaceUI;
class LabVaccinePickup;
struct LabResearchRequirementSO;
struct LabSettingsSO;
struct SaveData;

/// Where the scientist stands when he is not researching, and the station's capsule about him there.
struct LaboratoryScientistPositionData {
    engine::Handle<engine::Object> Point;
    engine::Vec3 ColliderCenter{0, 0.9f, 0};
    float ColliderRadius = 0.4f;
    float ColliderHeight = 1.8f;
};

/// The vaccine laboratory. The scientist is its station: waiting, he takes the player to the research panel; while
/// a stage runs, he sells a speed-up. A stage's timer counts whole seconds, also while the game is closed, and once
/// the last stage is done a batch of vaccines waits on the shelf.
class Laboratory final : public MiniGame {
public:
    static inline engine::Event<engine::Object&> OnFirstLabTutorial;
    static inline engine::Event<> OnCompleteResearchStage;
    static inline engine::Event<> OnCompleteFullResearch;
    static inline engine::Event<ResourceTypes> OnNotEnoughCurrency;

    /// A stage runs this many seconds for each second of the clock in a test build.
    static constexpr int TestBuildTickSeconds = 240;

    struct Parts {
        engine::Handle<LabResearchWorldPlaceUI> WorldSign;
        engine::Handle<sequora::Door> EnterDoor;
        engine::Handle<LabVaccinePickup> Vaccine;
        engine::Handle<engine::Object> TutorialPoint;
        engine::Handle<engine::Object> Scientist;
        engine::Handle<engine::Animator> ScientistAnimator;
        std::vector<LaboratoryScientistPositionData> IdlePositions;
        engine::Handle<engine::Object> ActivePoint;
        engine::Vec3 ActiveColliderPosition{0, 0.9f, 0};
        engine::Handle<engine::Object> ActiveFx;
        engine::Handle<engine::Object> CloseSign;
        engine::Handle<engine::Object> CloseVisualContainer;
        engine::Handle<engine::Text> CloseSignText;
    };

    /// On the level's ScientistWork anchor's parent place; see the template.
    static Laboratory& Build(engine::Object& object, Parts parts);

    Laboratory() : MiniGame(MiniGames::Lab) {}

    InteractionTypes GetInteractionType() const override;
    std::string GetPriceText() const override;
    bool TryToEnterMiniGame() override;
    void EnableOutline() override;

    LabResearchStates State() const {
        return _saveData ? _saveData->State : LabResearchStates::WaitingForLaunchResearch;
    }
    const LabSettingsSO& Settings() const { return *_settings; }
    const std::string& BossLabCollectable() const;
    const std::vector<std::string>& BaggageLabCollectables() const;
    CurrencyData SpeedUpPrice() const;
    int SpeedUpDuration() const;

    int GetCollectedNPC(const SaveData& data, bool needGender, NPCGenderStates gender) const;
    int GetCollectedBossReward(const SaveData& data) const;
    int GetCollectedBaggage(const SaveData& data) const;

    /// The research panel's button: pays the stage shown and starts it.
    void OnResearchClick(CurrencyData price);
    void UpdateState(const SaveData& data);

private:
    void OnEnable() override;
    void OnDisable() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override;
    void OnFinishTutorial() override;

    void OnLoadSave(SaveData& data);
    void OnPrepareToSave();
    void OnWakeButtonClicked();
    void OnCollectVaccine();
    void OnEnterPause();
    void OnExitPause();
    engine::Routine LabResearchRoutine();
    void CheckResearchIsDone();
    void StartResearch();
    void RefreshSign();
    void TakeBaggage(int amount);

    const LabSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    Parts _parts;
    engine::Handle<engine::AudioSource> _audioSource;
    engine::Handle<engine::AudioSource> _labIdleAudioSource;
    engine::Handle<engine::AudioSource> _scientistTypingAudioSource;
    engine::Handle<engine::AudioSource> _scientistActiveAudioSource;
    engine::Handle<engine::CapsuleCollider> _scientistCollider;

    LabSaveData* _saveData = nullptr; ///< The live record's, from one load to the next.
    engine::RoutineHandle _researchRoutine;
};

} // namespace sequora

/*
 * Turns game events into the sounds the player hears. OnEnable subscribes in three groups, and the
 * handlers either play a clip once, take the next clip of a rotation, or switch one of two loops,
 * the UV lamp's and the symptom filler's. The Sound switch is read afresh whenever a sound is
 * asked for. The pause handlers work as a pair: entering remembers whether the lamp was sounding,
 * and leaving restores it.
 */
#include "foundation/sound/sound_system.h"

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/settings/settings.h"
#include "monetization/offers/buy_information_ui.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/health/symptom_object.h"
#include "npc/health/symptom_settings.h"
#include "npc/inspection/npc_inspection.h"
#include "npc/inspection/npc_inspection_ui.h"
#include "player/health/health_kit_interactable.h"
#include "player/interaction/clothes_interactable.h"
#include "player/movement/first_person_character.h"
#include "player/movement/first_person_character_input.h"
#include "player/movement/surface_handler.h"
#include "player/tools/uv_mode_button.h"
#include "ui/pause/pause_ui.h"
#include "ui/sleep/sleep_ui.h"
#include "ui/tutorial/tutorial.h"
#include "zones/checkpoint/next_button_ui.h"

using namespace engine;

namespace sequora {
namespace {

constexpr float BuyVolume = 0.6f;
constexpr float FootstepVolume = 0.75f;
constexpr float SpeechVolume = 0.3f;
constexpr float DetectionVolume = 0.3f;
constexpr float EarningVolume = 0.2f;
constexpr float SymptomRewardVolume = 0.05f;
/// Seconds. Being put in place as a scene starts is not a step.
constexpr float QuietAfterLoad = 1;

} // namespace

bool SoundSystem::IsActive() const { return Settings::Instance()->Sound(); }

void SoundSystem::TryToBuy() { PlaySound(_buySound, BuyVolume); }

void SoundSystem::PlaySound(const AudioClip& clip, float volume) {
    if (IsActive()) _playerAudioSource->PlayOneShot(clip, volume);
}

void SoundSystem::OnEnable() {
    // The phrases start at a random place and then follow in order. Take wraps the number, so
    // whatever is drawn within or at the count is valid.
    _speechNext.StartAt(Random().Range(0, _speechNext.Count()));
    ListenToPlayer();
    ListenToInspection();
    ListenToInterface();
}

void SoundSystem::ListenToPlayer() {
    // OnFootStep measures its quiet second from here.
    Listen(Scenes::OnSceneLoaded, [this] { _sceneLoadTime = Time::Now(); });
    Listen(FirstPersonCharacter::OnFootStep, &SoundSystem::OnFootStep);
    Listen(FirstPersonCharacterInput::OnJump, &SoundSystem::OnJump);
    // The first step on new ground is its second clip.
    Listen(SurfaceHandler::OnChangeSurface, [this](const AudioClips& clips) { _footsteps = ClipRotation(clips, 1); });
    Listen(Collectable::OnCollect, [this](Collectable& item) { PlaySound(item.CollectSound()); });
    Listen(HealthKitInteractable::OnHeal, [this] { PlaySound(_heal); });
    Listen(UVModeButton::OnUVModeStatusChanged, [this](bool isOn) { SetLoop(*_uvLampSource, isOn); });
}

void SoundSystem::ListenToInspection() {
    Listen(NextButtonUI::OnNextButton, &SoundSystem::OnNextButton);
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames kind) {
        if (kind == MiniGames::Inspection) PlaySound(_enterInspection);
    });
    Listen(NPCInspectionUI::OnDecisionButtonClick, &SoundSystem::OnDecisionButtonClick);
    Listen(NPCInspection::OnCallToRecheck, [this] { PlayNext(_speechComeHere, SpeechVolume); });
    Listen(BaggageCollectable::OnConfiscate, [this] { PlayNext(_speechConfiscate, SpeechVolume); });
    Listen(ClothesInteractable::OnTakeOffClothes, [this](ClothesInteractable& item) {
        if (!item.IsAutoTakeOff()) PlayNext(_takeOffClothes, 1);
    });
    Listen(SymptomObject::OnStartLooking, [this] { SetLoop(*_symptomFillerSource, true); });
    Listen(SymptomObject::OnStopLooking, [this] { SetLoop(*_symptomFillerSource, false); });
    Listen(SymptomObject::OnSuccessDetection, &SoundSystem::OnSuccessDetection);
}

void SoundSystem::ListenToInterface() {
    Listen(Tutorial::OnFinishTutorial, [this] { PlaySound(_finishTutorial); });
    Listen(BuyInformationUI::OnCloseBuyWindow, [this] { PlaySound(_iap); });
    Listen(GlobalEventsManager::OnEarn, [this](ProfitTypes type, CurrencyData) { OnEarn(type); });
    Listen(SleepUI::OnSleepButtonClicked, [this] { PlaySound(_sleep); });
    Listen(SleepUI::OnWakeButtonClicked, [this] { PlaySound(_wake); });
    Listen(PauseUI::OnEnterPauseUI, &SoundSystem::OnEnterPause);
    Listen(PauseUI::OnExitPauseUI, &SoundSystem::OnExitPause);
}

void SoundSystem::PlayNext(ClipRotation& rotation, float volume) {
    // PlaySound tests the switch too, but its argument would be taken first: without this test,
    // the rotation would move on unheard while sound is off.
    if (IsActive()) PlaySound(rotation.Take(), volume);
}

// A loop stops even while sound is off, or one that began before the switch was thrown would never end.
void SoundSystem::SetLoop(AudioSource& loop, bool isOn) {
    const bool isHeard = isOn && IsActive();
    // The mute flag also serves as the record of whether the loop is on; OnEnterPause reads it.
    loop.SetMuted(!isHeard);
    if (isHeard)
        loop.Play();
    else
        loop.Stop();
}

void SoundSystem::OnFootStep() {
    // A step 0.6 seconds after loading is dropped, one at exactly 1 second is heard. Dropped steps
    // do not use up a turn of the rotation.
    if (Time::Now() - _sceneLoadTime >= QuietAfterLoad && !_isJumpActive) PlayNext(_footsteps, FootstepVolume);
}

void SoundSystem::OnJump(float recovery) {
    _isJumpActive = true;
    // On real time the flag is cleared even if game time is slowed or stopped; until then
    // footsteps stay silent.
    tween::DelayedCall(*this, recovery, [this] { _isJumpActive = false; }).OnRealTime();
}

// Each of these zones has its own rotation, so its phrases keep their order whatever is decided in
// between. Other zones pass in silence.
void SoundSystem::OnDecisionButtonClick(ZoneTypes zone) {
    if (zone == ZoneTypes::Elimination) PlayNext(_speechElimination, SpeechVolume);
    if (zone == ZoneTypes::Sequora) PlayNext(_speechSequora, SpeechVolume);
    if (zone == ZoneTypes::Camp) PlayNext(_speechCamp, SpeechVolume);
}

void SoundSystem::OnNextButton() {
    // With sound off, no routine is started at all. PlayNext tests the switch again after the
    // delay, so turning sound off in between still silences the phrase.
    if (!IsActive()) return;
    PlaySound(_pressNextButton);
    StartRoutine(
        VLQLibrary::DelayedCall([this] { PlayNext(_speechNext, SpeechVolume); }, GlobalConstants::AnimationDuration05));
}

void SoundSystem::OnSuccessDetection(SymptomObject& symptom) {
    // Every danger other than Infection gets the suspicious clip.
    const bool isInfection = symptom.Symptom().Danger == SymptomDangerTypes::Infection;
    PlaySound(isInfection ? _findDangerSymptom : _findSuspiciousSymptom, DetectionVolume);
    // The filler ends with the detection itself, without waiting for OnStopLooking.
    SetLoop(*_symptomFillerSource, false);
}

void SoundSystem::OnEarn(ProfitTypes type) {
    using enum ProfitTypes;
    // These three profits are paid without a sound.
    if (type == CampConvoy_Sick || type == CampConvoy_Healthy || type == CampConvoy_Happy) return;
    // A symptom's reward plays at a quarter of the usual volume, 0.05 against 0.2.
    PlaySound(_buySound, type == DetectSymptom ? SymptomRewardVolume : EarningVolume);
}

void SoundSystem::OnEnterPause() {
    // Must be read before the next line, which mutes the lamp and so wipes out the answer.
    _isUVActive = !_uvLampSource->IsMuted() && IsActive();
    SetLoop(*_uvLampSource, false);
    // Paused rather than switched off through SetLoop, so its mute flag survives the menu and
    // nothing has to be remembered for it.
    _symptomFillerSource->Pause();
}

void SoundSystem::OnExitPause() {
    // SetLoop asks for the switch again: a lamp that sounded before the pause stays silent if
    // sound was turned off in the menu.
    if (_isUVActive) SetLoop(*_uvLampSource, true);
    if (IsActive()) _symptomFillerSource->Resume();
}

} // namespace sequora

/*
 * Runs the spray can and the hand that holds it. SprayHandler turns a press or release into
 * StartSpray or StopSpray on the active can. Between the two, Update drains the charge kept in the
 * saved record and takes cans from the shop's stock, while the trigger cone reports colliders to
 * OnConeEnter, which marks symptoms as found. Pose, volume and cone size are tweened over one
 * shared duration, and a running tween is killed before its target gets a new one.
 */
#include "player/tools/spray_handler.h"

#include "economy/shop/shop_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/tween.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/health/symptom_object.h"
#include "services/play_store_services_handler.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {
const SprayConsumableSettingsSO& SprayConsumableSettingsSO::Load() {
    return LoadSettings<SprayConsumableSettingsSO>("player/spray");
}

void SprayConsumableSettingsSO::Check(const JsonIn& in) const {
    // Update divides the frame time by this, so 0 would break the charge.
    in.Require(SprayConsumeSpeed > 0, "SprayConsumeSpeed", "must be above 0");
    in.Require(MoveToSprayDuration > 0, "MoveToSprayDuration", "must be above 0");
    in.Require(ConeLength > 0 && ConeRadius > 0, "ConeLength", "and ConeRadius must be above 0");
}

// The can

void Spray::OnEnable() {
    // Puts the can back at rest, silent and with its cone closed, since it may have been disabled
    // in the middle of a spray.
    _modelContainer->SetLocalPosition(Vec3(0));
    _modelContainer->SetLocalEuler(Vec3(0));
    Listen(PauseUI::OnEnterPauseUI, [this] {
        // The loop keeps playing at volume 0 between sprays, so the volume, not the playing state,
        // tells whether it was heard before the pause.
        _audioSourceWasActive = _audioSource->Volume() > 0;
        _audioSource->Pause();
    });
    Listen(PauseUI::OnExitPauseUI, [this] {
        if (_audioSourceWasActive && Settings::IsSoundOn()) _audioSource->Resume();
    });
    // A fade still running would overwrite the volume set on the next line.
    tween::Kill(*_audioSource);
    _audioSource->SetVolume(0);
    _sprayCollider->SetEnabled(false);
    _sprayColliderContainer->SetLocalScale(Vec3(0));
    _isSpraying = false;
}

void Spray::StartSpray() {
    const float time = _settings->MoveToSprayDuration;
    _sprayFX->Play();
    tween::Kill(*_modelContainer);
    tween::LocalMove(*_modelContainer, _settings->SprayPosition, time);
    tween::LocalRotate(*_modelContainer, _settings->SprayRotation, time);
    tween::Kill(*_audioSource);
    _audioSource->SetVolume(0);
    if (Settings::IsSoundOn()) tween::Volume(*_audioSource, _settings->SprayLoopTargetVolume, time);
    _sprayCollider->SetEnabled(true);
    // A quick press after a release finds the cone still shrinking. That tween is dropped, and the
    // cone grows from whatever size it had reached.
    tween::Kill(*_sprayColliderContainer);
    tween::Scale(*_sprayColliderContainer, 1, time);
    _isSpraying = true;
}

void Spray::StopSpray() {
    const float time = _settings->MoveToSprayDuration;
    _sprayFX->Stop();
    tween::Kill(*_audioSource);
    tween::Volume(*_audioSource, 0, time);
    tween::Kill(*_modelContainer);
    tween::LocalMove(*_modelContainer, Vec3(0), time);
    tween::LocalRotate(*_modelContainer, Vec3(0), time);
    // The collider goes off at once, so the cone finds nothing more while it shrinks.
    _sprayCollider->SetEnabled(false);
    tween::Kill(*_sprayColliderContainer);
    tween::Scale(*_sprayColliderContainer, 0, time);
    _isSpraying = false;
}

void Spray::Update() {
    if (!_isSpraying) return;
    SaveData& data = SaveSystem::Data();
    if (data.Spray <= 0 && data.Shop.Sprays.GetCount(0) <= 1) {
        ConsumeSpray();
        StopSpray();
        return;
    }
    // The charge runs from 1 to 0. At the default 10 seconds a can, a frame of 0.02 s takes 0.002,
    // so a full can lasts about 500 frames.
    data.Spray -= Time::Delta() / _settings->SprayConsumeSpeed;
    OnConsumeSpray.Raise();
    // The next can starts full.
    if (data.Spray <= 0) {
        data.Spray = 1;
        ConsumeSpray();
    }
}

void Spray::ConsumeSpray() {
    SaveData& data = SaveSystem::Data();
    data.Shop.Sprays.Use(0, 1);
    ++data.Analytics.UsedSprays;
    // Raised after the stock and the count have changed, so listeners read the new values.
    OnUseSpray.Raise();
    // A can emptied is a good moment to ask for a review; the prompt keeps its own pace.
    if (const auto services = PlayStoreServicesHandler::Instance()) services->CallRateUs();
}

void Spray::OnConeEnter(Collider& other) {
    SymptomObject* symptom = other.Owner().GetInParents<SymptomObject>();
    // Colliders that belong to no symptom are ignored, and so are symptoms already found, which
    // would otherwise repeat the sound and the tap each time the cone met them again.
    if (!symptom || symptom->IsDetected() || !symptom->IsOnAliveNPC()) return;
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(AudioClip("tools/spray_found"));
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    // The mark glows from now on, whatever light is on it.
    symptom->SuccessDetection(true);
}

// The hand

ShopConsumableData& SprayHandler::GetConsumableData() const { return SaveSystem::Data().Shop.Sprays; }

// Null when no can is in hand or the active consumable is not a spray, so callers test the result.
Spray* SprayHandler::Can() const { return _activeConsumable ? dynamic_cast<Spray*>(_activeConsumable.Get()) : nullptr; }

void SprayHandler::OnStartAction(InteractionTypes type) {
    if (type != InteractionTypes::Spray || !_isActive) return;
    if (Spray* can = Can()) can->StartSpray();
    OnStartConsumeSpray.Raise();
}

void SprayHandler::OnReleaseAction(InteractionTypes) {
    if (!_isActive) return;
    // The kind of action is not looked at. Stopping a can that is not spraying only sends it to
    // the rest pose and silence it already has.
    if (Spray* can = Can()) can->StopSpray();
    OnStopConsumeSpray.Raise();
}

} // namespace sequora

/*
 * Drains and refills the ultraviolet lamp's stamina in the saved record and reports it every
 * frame. The switch's event sets UVIsActive, and Update acts on it: draining while on, refilling
 * while off, and running a timed lock once the stamina is spent. Nothing happens until the save
 * has loaded, as _isInitialized guards both the event and Update.
 */
#include "player/tools/stamina_handler.h"

#include "engine/core/time.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/tools/scanner_settings.h"
#include "player/tools/uv_mode_button.h"

#include <algorithm>

using namespace engine;

namespace sequora {

StaminaHandler& StaminaHandler::Build(Object& object, const ScannerSettings& settings) {
    auto& stamina = object.Add<StaminaHandler>();
    stamina._settings = &settings;
    return stamina;
}

void StaminaHandler::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &StaminaHandler::OnFinishLoading);
    Listen(UVModeButton::OnUVModeStatusChanged, &StaminaHandler::OnUVModeStatusChanged);
    // A drain factor of 0 takes effect at once, without waiting for the next load.
    Listen(IAP::OnBuyInfiniteUV, [this] { _iapUVCoefficient = 0; });
}

void StaminaHandler::OnFinishLoading(SaveData& data) {
    _isInitialized = true;
    UpdateUVStamina();
    _iapUVCoefficient = data.IAP.IsSpecialOfferBuyed(SpecialOfferType::InfiniteUV) ? 0 : 1;
}

void StaminaHandler::OnUVModeStatusChanged(bool status) {
    if (_isInitialized) SaveSystem::Data().UVIsActive = status;
}

void StaminaHandler::UpdateUVStamina() const {
    const SaveData& data = SaveSystem::Data();
    OnChangeUVStaminaValue.Raise(data.UVStamina);
    OnChangeUVRestoreValue.Raise(data.UVRestore);
    OnChangeUVStaminaStatus.Raise(data.UVStamina > 0 && data.UVIsReady);
}

void StaminaHandler::Update() {
    if (!_isInitialized) return;
    SaveData& data = SaveSystem::Data();
    const float dt = Time::Delta();
    const float restore = _settings->UVModeRestoreDuration;
    // With the defaults a full stamina lasts 30 seconds, or 300 until the tutorial is completed.
    const float duration =
        _settings->UVModeDuration * (data.Tutorial.IsCompleted ? 1 : _settings->TutorialDurationCoefficient);
    if (data.UVIsActive) {
        data.UVStamina = std::clamp(data.UVStamina - dt * _iapUVCoefficient / duration, 0.0f, 1.0f);
        // The clamp above returns exactly 0 once the stamina runs out, so the equality test is
        // reliable. The lock block below then starts in this same frame.
        if (data.UVStamina == 0) {
            data.UVIsActive = false;
            data.UVIsReady = false;
            data.UVRestore = 1;
        }
    } else if (data.UVIsReady) {
        data.UVStamina = std::clamp(data.UVStamina + dt / restore, 0.0f, 1.0f);
    }
    // Locked: the bar refills while the lock counts down, and stands full when it ends.
    if (!data.UVIsReady) {
        data.UVStamina = std::clamp(data.UVStamina + dt / restore, 0.0f, 1.0f);
        // The stamina rises from 0 and the lock falls from 1 by the same step, so with the default
        // 5 seconds both finish together.
        data.UVRestore = std::clamp(data.UVRestore - dt / restore, 0.0f, 1.0f);
        if (data.UVRestore == 0) {
            data.UVIsActive = false;
            data.UVIsReady = true;
            data.UVStamina = 1;
            OnFullRestoreUVStamina.Raise();
        }
    }
    // Comes last, so listeners get the values after any lock or unlock in this frame.
    UpdateUVStamina();
}

} // namespace sequora

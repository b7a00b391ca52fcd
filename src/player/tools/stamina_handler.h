#pragma once

#include "engine/scene/behaviour.h"

namespace sequora {

struct SaveData;
struct ScannerSettings;

/// The ultraviolet lamp's stamina, kept in the saved record: it drains while the lamp is on and refills while it is
/// off. Spent to nothing, it locks the lamp until a full restore.
class StaminaHandler final : public engine::Behaviour {
public:
    // Every frame once the record is loaded, not only on a change.
    static inline engine::Event<float> OnChangeUVStaminaValue;
    static inline engine::Event<float> OnChangeUVRestoreValue;
    /// Whether the lamp may be used.
    static inline engine::Event<bool> OnChangeUVStaminaStatus;
    static inline engine::Event<> OnFullRestoreUVStamina;

    static StaminaHandler& Build(engine::Object& object, const ScannerSettings& settings);

private:
    void OnEnable() override;
    void Update() override;
    void OnFinishLoading(SaveData& data);
    void OnUVModeStatusChanged(bool status);
    void UpdateUVStamina() const;

    const ScannerSettings* _settings = nullptr; ///< Lives as long as the world.
    /// 0 with the lamp bought for good.
    float _iapUVCoefficient = 1;
    bool _isInitialized = false;
};

} // namespace sequora

#pragma once

#include "player/tools/scanner_settings.h"
#include "player/tools/tool_handler.h"

namespace engine {
class AudioSource;
}

namespace sequora {

class NPC;

/// The scanner, the tool in hand from the start. Its ray opens a stencil on the body it meets, larger the closer the
/// body and the better the scanner; with the ultraviolet lamp on, the marks that only that light shows appear
/// inside it.
class ScannersHandler final : public ToolHandler {
public:
    /// `stencil` is the mask that follows the point looked at; `models` each hold a `UVLight` and a `Screen` node.
    static ScannersHandler& Build(engine::Object& object, engine::Camera& handsCamera,
                                  std::vector<engine::Handle<engine::Object>> models, engine::Object& stencil,
                                  engine::AudioSource& uvSound);

    const ScannerSettingSO& Config() const;
    /// The stencil's size that it grows toward, in metres across.
    float TargetScale() const { return _targetScale; }
    float CurrentScale() const { return _currentScale; }
    bool IsStencilShown() const { return _isStencilObjectActive; }

private:
    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(SaveData& data) override;
    void Activate() override;
    void Deactivate() override;
    void OnStartMiniGame(MiniGames game) override;
    void OnExitMiniGame(MiniGames game) override;
    void OnOpenTool(ToolTypes type) override;
    void OnEnable() override;
    void Update() override;

    void OnUpdateStencilDistance(float distance);
    void OnLostStencilCapsule();
    void OnUVModeStatusChanged(bool status);
    void OnScannerGrab();
    void HideStencil();
    void ScaleStep();
    void LookAtItems();
    void ShowLights();

    const ScannerSettings* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Object> _stencilObject;
    engine::Handle<engine::AudioSource> _uvSound;
    float _currentScale = 0;
    float _targetScale = 0;
    float _radiusCoefficient = 1;
    float _subscriptionRadiusCoefficient = 1;
    int _choosenModelLevel = 0;
    bool _isPlayerActive = true;
    bool _isStencilObjectActive = false;
    bool _isScanning = false;
    bool _isUVOn = false;
    bool _isOnItem = false;
};

} // namespace sequora

/*
 * Opens, sizes and hides the stencil that follows the point looked at, and switches the lamp and
 * screen of the scanner in hand. Vision events set a target size for a body, and Update does the
 * same for baggage items; ScaleStep then moves the current size toward that target frame by frame.
 * Mini-games and carrying a body clear _isPlayerActive, which keeps the stencil from opening. What
 * is visible is worked out in ShowLights from the shared flags, so a change to one of them has to
 * be followed by a call to it.
 */
#include "player/tools/scanners_handler.h"

#include "economy/collectables/collectable.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/player_manager.h"
#include "player/tools/uv_mode_button.h"
#include "player/vision/vision.h"

#include <algorithm>

using namespace engine;

namespace sequora {

const ScannerSettingSO& ScannersHandler::Config() const { return ForActiveModel(_settings->Models); }

void ScannersHandler::OnEnable() {
    _isActive = true;
    ToolHandler::OnEnable();
    Listen(Vision::OnUpdateStencilDistance, &ScannersHandler::OnUpdateStencilDistance);
    Listen(Vision::OnLostStencilCapsule, &ScannersHandler::OnLostStencilCapsule);
    Listen(UVModeButton::OnUVModeStatusChanged, &ScannersHandler::OnUVModeStatusChanged);
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &ScannersHandler::OnScannerGrab);
    // Only the flag comes back here. The stencil opens again with the next distance report or item
    // looked at.
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, [this] { _isPlayerActive = true; });
}

// Model and level

void ScannersHandler::OnFinishLoading(SaveData& data) {
    if (!data.Tools.IsOpen(ToolTypes::Scanner)) return;
    // The number has to be set before Activate, because ShowLights lights only the model at
    // _activeToolNumber.
    UpdateActiveNumber(data);
    // The scanner is in hand after every load.
    Activate();
}

void ScannersHandler::UpdateActiveNumber(SaveData& data) {
    const ShopCategoryData& category = data.Shop.Scanners;
    // A saved choice of -1 becomes model 0, and one past the end becomes the last model. Config()
    // below depends on this number, so it comes first.
    _activeToolNumber = std::clamp(category.ChoosenModel, 0, static_cast<int>(_settings->Models.size()) - 1);
    _choosenModelLevel = category.GetModelLevel(_activeToolNumber);
    _radiusCoefficient = Config().GetRadius(_choosenModelLevel);
    _subscriptionRadiusCoefficient = data.IAP.IsSubsctiptionActive ? _settings->SubscriptionRadiusCoefficient : 1;
}

void ScannersHandler::OnOpenTool(ToolTypes type) {
    if (type == ToolTypes::Scanner) OpenFirstModel(SaveSystem::Data().Shop.Scanners);
}

void ScannersHandler::Activate() {
    ToolHandler::Activate();
    ShowLights();
}

void ScannersHandler::Deactivate() {
    ToolHandler::Deactivate();
    HideStencil();
}

// Stencil

void ScannersHandler::OnUpdateStencilDistance(float distance) {
    if (!_isActive) return;
    // While the player is busy a report still updates the target, but it cannot open a closed
    // stencil.
    const bool isNew = !_isStencilObjectActive && _isPlayerActive;
    if (isNew) _isStencilObjectActive = true;
    _isScanning = distance < _settings->MaxDistance;
    // At 1.3 m with the default settings, a level factor of 1 and a subscription, this is 0.29 * 1
    // * 1.5 = 0.435.
    _targetScale = _settings->SizeAt(distance) * _radiusCoefficient * _subscriptionRadiusCoefficient;
    // Moves the stencil to the point looked at before ShowLights can show it, so that it does not
    // appear for a frame at its old place.
    if (isNew) ScaleStep();
    ShowLights();
}

void ScannersHandler::OnLostStencilCapsule() {
    if (_isStencilObjectActive) HideStencil();
}

void ScannersHandler::HideStencil() {
    _isStencilObjectActive = false;
    _isScanning = false;
    ShowLights();
}

void ScannersHandler::Update() {
    LookAtItems();
    if (_isStencilObjectActive) ScaleStep();
}

void ScannersHandler::LookAtItems() {
    // Fingerprints on a bag's items show under the lamp as they do on a body.
    const auto player = PlayerManager::Instance();
    const Handle<Collectable> pickup = player ? player->Vision().GetCollectableObject() : nullptr;
    const bool isOnItem = _isActive && _isPlayerActive && pickup && pickup->IsBaggage();
    if (isOnItem) {
        const float distance = glm::distance(player->CameraPoint().Position(), player->VisionPoint());
        _targetScale = _settings->SizeAt(distance) * _radiusCoefficient * _subscriptionRadiusCoefficient;
        if (!_isStencilObjectActive) {
            _isStencilObjectActive = true;
            ShowLights();
        }
    } else if (_isOnItem) {
        // Runs only on the frame when the look leaves an item. Without _isOnItem, a stencil opened
        // on a body would be hidden here every frame.
        HideStencil();
    }
    _isOnItem = isOnItem;
}

void ScannersHandler::ScaleStep() {
    // At 1.2 a second and a frame of 0.02 s the step is 0.024, so growing from 0 to 0.29 takes 13
    // frames. The last one lands exactly on the target instead of swinging around it.
    const float step = _settings->ChangeScaleSpeed * Time::Delta();
    const float gap = _targetScale - _currentScale;
    _currentScale = std::abs(gap) <= step ? _targetScale : _currentScale + std::copysign(step, gap);
    Object& stencil = *_stencilObject;
    stencil.SetLocalScale(Vec3(_currentScale));
    if (const auto player = PlayerManager::Instance()) stencil.SetPosition(player->VisionPoint());
}

void ScannersHandler::OnStartMiniGame(MiniGames game) {
    ToolHandler::OnStartMiniGame(game);
    // Cleared before hiding, and it stays so until OnExitMiniGame, so that neither a body nor an
    // item reopens the stencil meanwhile.
    _isPlayerActive = false;
    HideStencil();
}

void ScannersHandler::OnExitMiniGame(MiniGames game) {
    ToolHandler::OnExitMiniGame(game);
    _isPlayerActive = true;
}

void ScannersHandler::OnScannerGrab() {
    _isPlayerActive = false;
    HideStencil();
}

// Ultraviolet

void ScannersHandler::OnUVModeStatusChanged(bool status) {
    // The button repeats itself every frame while the lamp is locked.
    if (status == _isUVOn) return;
    // Set before ShowLights, which reads it for both the stencil and the lamp.
    _isUVOn = status;
    ShowLights();
    _uvSound->SetMuted(!(status && Settings::IsSoundOn()));
}

void ScannersHandler::ShowLights() {
    // The marks show only inside the stencil, and only in ultraviolet light.
    _stencilObject->SetActive(_isStencilObjectActive && _isUVOn && _isActive);
    for (std::size_t index = 0; index < _tools.size(); ++index) {
        Object& model = *_tools[index];
        // Models other than the active one get both nodes switched off, so a change of scanner
        // leaves no lamp burning on the old one. A model without one of the nodes is passed over.
        const bool isShown = _isActive && static_cast<int>(index) == _activeToolNumber;
        if (Object* light = model.Find("UVLight")) light->SetActive(isShown && _isUVOn);
        if (Object* screen = model.Find("Screen")) screen->SetActive(isShown && _isScanning);
    }
}

} // namespace sequora

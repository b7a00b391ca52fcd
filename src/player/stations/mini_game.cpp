/*
 * Runs the life that all stations share, from the player's arrival to the exit. Entering marks the
 * station as in use, frees the cursor, brings up the close-up, builds the panel and the sound, and
 * raises the start event; finishing takes these down and raises the exit event. The panel's exit
 * button reaches only OnExitButtonClicked, where a station must call FinishMiniGame itself. The
 * outline depends on two flags: whether it was asked for, and whether the tutorial step blocks it.
 */
#include "player/stations/mini_game.h"

#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/render/virtual_camera.h"
#include "foundation/game_controller.h"
#include "player/stations/mini_game_sound_system.h"
#include "player/stations/mini_game_ui.h"
#include "ui/tutorial/tutorial.h"

using namespace engine;

namespace sequora {
namespace {

/// Above the player's own view.
constexpr int CloseUpPriority = 10;
constexpr float ColliderReturnDelay = 0.1f;

/// The kind of station to which a step of the tutorial sends the player.
std::optional<MiniGames> TargetOf(TutorialStates state) {
    using enum TutorialStates;
    switch (state) {
    case GoToBed_Day1:
    case EnterSleep_Day1:
    case GoToBed_Day2:
    case EnterSleep_Day2: return MiniGames::Sleep;
    case GoToShop:
    case EnterToShop: return MiniGames::Buy;
    default: return {};
    }
}

} // namespace

// Both points are in the station's own space, so the view keeps its place relative to a station
// that is moved or turned. The camera starts disabled, as its priority would otherwise take the
// view from the player at once.
void MiniGame::AddCloseUp(Vec3 position, Vec3 target, float fieldOfView) {
    Object& view = Owner().AddChild("CloseUp");
    view.SetLocalPose(position, LookRotation(target - position));
    _camera = view.Add<VirtualCamera>(CloseUpPriority, fieldOfView);
    _camera->SetEnabled(false);
}

void MiniGame::OnEnable() {
    Listen(Tutorial::OnUpdateTutorialState, &MiniGame::OnUpdateTutorialState);
    Listen(Tutorial::OnFinishTutorial, &MiniGame::OnFinishTutorial);
}

InteractionTypes MiniGame::GetInteractionType() const {
    switch (_type) {
    case MiniGames::Sell:
    case MiniGames::Sleep: return InteractionTypes::Sleep;
    case MiniGames::Buy: return InteractionTypes::Buy;
    case MiniGames::Inspection: return InteractionTypes::Inspection;
    case MiniGames::CampResource: return InteractionTypes::ManageResources;
    case MiniGames::CampLiving: return InteractionTypes::ManageLivingHouses;
    case MiniGames::SequoraUpgrade: return InteractionTypes::ManageSequora;
    case MiniGames::EnergyGenerator: return InteractionTypes::EnergyGenerator;
    case MiniGames::Chest: return InteractionTypes::Open;
    case MiniGames::DestroyCorpse: return InteractionTypes::UpgradeDestroyZone;
    case MiniGames::Lab: return InteractionTypes::Lab;
    case MiniGames::Dinosaur:
    case MiniGames::Collection: break;
    }
    // Reached by the types that have no action of their own here; such a station must override
    // this method to offer one.
    return InteractionTypes::Empty;
}

void MiniGame::PauseGame() {
    if (const auto game = GameController::Instance()) game->EnableCursor();
}

void MiniGame::EnterMiniGameSetup() {
    _isActive = true;
    PauseGame();
    if (_camera) _camera->SetEnabled(true);
    // With its collider off, the vision cannot find the station again while it is in use.
    if (_interactionCollider) _interactionCollider->SetEnabled(false);
    if (_miniGameUITemplate) {
        _ui = Instantiate(_miniGameUITemplate);
        _exitSubscription = _ui->OnExit.Subscribe([this] { OnExitButtonClicked(); });
    }
    if (_soundSystemTemplate) _sound = Instantiate(_soundSystemTemplate, Owner());
    DisableOutline();
    // Raised last, so listeners find the station active and its panel built. An override fills the
    // panel only after this returns, so they may still see it unfilled.
    OnStartMiniGame.Raise(_type);
}

void MiniGame::FinishMiniGame(bool needToActivateCollider, float timeToDestroySoundSystem) {
    _isActive = false;
    // The subscription goes before the panel does, so no exit click can arrive from a panel that
    // is being destroyed.
    _exitSubscription = {};
    if (_ui) _ui->Owner().Destroy();
    if (_sound) _sound->DestroyAfter(timeToDestroySoundSystem);
    if (const auto game = GameController::Instance()) game->DisableCursor();
    if (_camera) _camera->SetEnabled(false);
    // Without this flag the station stays out of the vision's reach until something activates it
    // again. With it, the collider returns after a short delay, not in the same call.
    if (needToActivateCollider)
        Invoke("ActivateInteractionCollider", ColliderReturnDelay, [this] { ActivateInteractionCollider(); });
    OnExitMiniGame.Raise(_type);
}

void MiniGame::ActivateInteractionCollider() {
    if (_interactionCollider) _interactionCollider->SetEnabled(true);
}

void MiniGame::Deactivate() {
    if (_interactionCollider) _interactionCollider->SetEnabled(false);
    DisableOutline();
}

void MiniGame::EnableOutline() {
    _outlineStatus = true;
    if (_outline && !_isOutlineBlockedByTutorial) _outline->Activate();
}

void MiniGame::DisableOutline() {
    _outlineStatus = false;
    if (_outline) _outline->Deactivate();
}

void MiniGame::OnUpdateTutorialState(const TutorialStateSetting& step) {
    // A step that sends the player to no station gives an empty optional, which differs from every
    // type and so blocks all outlines. GoToShop gives Buy, which leaves only the Buy stations
    // unblocked.
    _isOutlineBlockedByTutorial = TargetOf(step.State) != _type;
    if (_isOutlineBlockedByTutorial) DisableOutline();
}

void MiniGame::OnFinishTutorial() {
    _isOutlineBlockedByTutorial = false;
    // A request made while a step blocked the outline was only recorded by EnableOutline; if it
    // still stands, it takes effect here.
    if (_outlineStatus) EnableOutline();
}

} // namespace sequora

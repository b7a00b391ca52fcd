/*
 * Ties the player's parts together and answers the rest of the game's questions about them.
 * Initialisation switches on the control UI, then hands its interaction button and the vision to
 * the interaction handler. Once enabled, the manager reacts to events: a loaded save places the
 * body, a save in preparation receives the current location, a closed purchase window plays the
 * sparkles, and an application pause switches the pads and the vision together.
 */
#include "player/player_manager.h"

#include "engine/input/application.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/offers/buy_information_ui.h"
#include "player/controls/control_ui.h"
#include "player/interaction/interaction_handler.h"
#include "player/movement/first_person_character.h"
#include "player/movement/mobile_controller.h"
#include "player/player_location_data.h"
#include "player/tools/tools_inventory.h"
#include "player/vision/vision.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {

// The manager shares an object with the capsule, so finding it on the collider's owner is what
// tells the player from anything else.
bool PlayerManager::IsPlayer(const Collider& collider) { return collider.Owner().Get<PlayerManager>() != nullptr; }

// The singleton's base would move the player to the top of the scene, out of its section.
void PlayerManager::AfterInit() {
    InitializeUI();
    InitializeComponents();
}

void PlayerManager::InitializeUI() { _controlUI->Owner().SetActive(true); }

void PlayerManager::InitializeComponents() {
    _controller->Init();
    _interaction->Init(_controlUI->InteractionButton(), *_vision);
}

void PlayerManager::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &PlayerManager::OnLoadSave);
    Listen(SaveSystem::OnPrepareSave, [this] { SaveSystem::Data().Location = Location(); });
    Listen(BuyInformationUI::OnCloseBuyWindow, [this] { _iapFx->Play(); });
    Listen(Application::OnPause, &PlayerManager::OnApplicationPause);
}

/// A finger that was on a pad as the game left the screen never comes up: the pads let go, and the view stops.
/// At a station the player had no control to give back.
void PlayerManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        if (!_controller->IsActive()) return;
        _isPausedInBackground = true;
        Pause();
    } else if (std::exchange(_isPausedInBackground, false)) {
        Resume();
    }
}

void PlayerManager::OnLoadSave(SaveData& data) {
    // A saved position of exactly the origin counts as none: the player then begins at the start
    // object, facing along its yaw with a level view.
    if (data.Location.HasPosition())
        SetLocation(data.Location);
    else
        SetLocation(PlayerLocationData::From(_start->Position(), _start->Euler().y, 0));
}

void PlayerManager::SetTools(ToolsInventory& tools) { _tools = tools; }
void PlayerManager::SetPauseUI(sequora::PauseUI& pauseUI) { _pauseUI = pauseUI; }

Handle<NPC> PlayerManager::VisionNPC() const { return _vision->NPC(); }
Vec3 PlayerManager::VisionPoint() const { return _vision->Position(); }
Vec3 PlayerManager::VisionNormal() const { return _vision->Normal(); }
// The tools arrive through SetTools after the player is built; until then the scanner counts as
// active.
ToolTypes PlayerManager::ActiveTool() const { return _tools ? _tools->ActiveToolType() : ToolTypes::Scanner; }

PlayerLocationData PlayerManager::Location() const {
    return PlayerLocationData::From(Position(), _character->Yaw(), _character->Pitch());
}

// Yaw turns the whole body through the motor, while pitch goes to the character alone, so the
// capsule stays upright: a stored pitch of 330 tilts the view to -30 and leaves the body level.
void PlayerManager::SetLocation(const PlayerLocationData& location) {
    CharacterMotor& motor = _controller->Controller();
    motor.SetPosition(location.Position());
    motor.SetRotation(FromEuler({0, location.Yaw(), 0}));
    _character->SetPitch(location.Pitch());
}

void PlayerManager::DisableActivity() {
    _controller->Disable();
    _vision->Pause();
}

void PlayerManager::EnableActivity() {
    _controller->Enable();
    _vision->Resume();
}

} // namespace sequora

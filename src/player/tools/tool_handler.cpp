#include "player/tools/tool_handler.h"

#include "economy/collectables/openable_pickups.h"
#include "economy/shop/shop_upgrade_panel.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/render/camera.h"
#include "foundation/global_functions.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "monetization/iap.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/interaction/interaction_handler.h"
#include "player/stations/mini_game.h"

using namespace engine;

namespace sequora {

void ToolHandler::SetUp(ToolTypes type, Camera& handsCamera, std::vector<Handle<Object>> models) {
    _type = type;
    _handsCamera = handsCamera;
    _tools = std::move(models);
    for (const Handle<Object>& model : _tools) model->SetActive(false);
}

void ToolHandler::OnEnable() {
    Listen(InteractionHandler::OnStartAction, [this](InteractionTypes type) { OnStartAction(type); });
    Listen(InteractionHandler::OnReleaseAction, [this](InteractionTypes type) { OnReleaseAction(type); });
    Listen(SaveSystem::OnLoadSave, [this](SaveData& data) { OnFinishLoading(data); });
    Listen(ShopUpgradePanel::OnChooseTool, [this](ShopCategories category) { OnChooseTool(category); });
    // An upgrade bought on the sleep screen holds from the next morning, not from the next start of the game.
    Listen(SleepUpgradePage::OnUpgrade, [this](const GoodData& good, CurrencyData) { OnChooseTool(good.Category); });
    Listen(IAP::OnBuyTools, &ToolHandler::OnBuyTools);
    Listen(CollectableOpenableTool::OnOpenTool, [this](ToolTypes type) { OnOpenTool(type); });
    Listen(MiniGame::OnStartMiniGame, [this](MiniGames game) { OnStartMiniGame(game); });
    Listen(MiniGame::OnExitMiniGame, [this](MiniGames game) { OnExitMiniGame(game); });
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, &ToolHandler::OnGrabRagdoll);
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, &ToolHandler::OnUngrabRagdoll);
}

void ToolHandler::ChangeActiveStatus(bool status) {
    _isActive = status;
    if (status)
        Activate();
    else
        Deactivate();
}

void ToolHandler::Activate() {
    // A number that no model has shows none.
    for (std::size_t i = 0; i < _tools.size(); ++i) _tools[i]->SetActive(static_cast<int>(i) == _activeToolNumber);
    CallActivateEvent();
}

void ToolHandler::CallActivateEvent() { OnActivateToolType.Raise(_type); }

void ToolHandler::Deactivate() {
    for (const Handle<Object>& model : _tools) model->SetActive(false);
}

void ToolHandler::OnChooseTool(ShopCategories category) {
    if (SaveSystem::Data().Tools.IsOpen(_type)) UpdateActiveNumber(SaveSystem::Data());
    // Another tool chosen at the counter is taken in hand on leaving it, where its first lesson can be read; the one
    // already in hand shows the new model at once.
    if (_isActive && GlobalFunctions::IsShopCategoryEqualsToolTypes(category, _type)) Activate();
}

void ToolHandler::OnBuyTools(ToolTypes type) {
    if (type != _type) return;
    // A granted model of a measuring tool is shown at once; granted consumables change nothing in hand.
    if (type != ToolTypes::Scanner && type != ToolTypes::Thermometer && type != ToolTypes::Stethoscope) return;
    if (SaveSystem::Data().Tools.IsOpen(_type)) UpdateActiveNumber(SaveSystem::Data());
    Activate();
}

void ToolHandler::OpenFirstModel(ShopCategoryData& category) {
    category.SetIsOpenForModel(0, true);
    category.ChoosenModel = 0;
    UpdateActiveNumber(SaveSystem::Data());
    _isActive = true;
    Activate();
}

void ToolHandler::EnableHandsCamera() {
    if (_handsCamera) _handsCamera->SetEnabled(true);
}

void ToolHandler::DisableHandsCamera() {
    if (_handsCamera) _handsCamera->SetEnabled(false);
}

} // namespace sequora

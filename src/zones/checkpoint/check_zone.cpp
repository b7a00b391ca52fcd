/*
 * Keeps track of the NPC standing at the check point and connects the queue, the screen button and
 * the player's position through events. A press on the screen button is passed on with the check
 * point as destination, and an NPC who arrives there, or is loaded there, becomes the held one.
 * From Start on, a routine reports at a fixed interval whether the player is near, for as long as
 * the behaviour runs.
 */
#include "zones/checkpoint/check_zone.h"

#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/player_manager.h"
#include "zones/checkpoint/checkpoint_settings.h"
#include "zones/checkpoint/next_button_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {

CheckZone& CheckZone::Build(Object& object, Object& checkPoint) {
    CheckZone& zone = object.Add<CheckZone>();
    const CheckpointSettings& settings = CheckpointSettings::Load();
    zone._checkPoint = checkPoint;
    zone._updateDistanceTimer = settings.UpdateDistanceTimer;
    zone._closeDistance = settings.CloseDistance;
    return zone;
}

NPC* CheckZone::HeldNPC() const { return _npc.Get(); }

bool CheckZone::IsNobodyToCall(const SaveData& data) {
    const auto game = GameController::Instance();
    const Handle<NPCManager> npcs = game ? game->NPCManager() : nullptr;
    // Without a manager the saved record decides. An empty check zone with three in the queue
    // gives false, an empty zone with an empty queue gives true.
    if (!npcs) return !data.NPC.IsCheckZoneEmpty() || data.NPC.QueueSize() == 0;
    const bool isSomeoneChecked = std::ranges::any_of(
        npcs->LiveNPCs(), [](const Handle<NPC>& npc) { return npc->Data().Location.Zone == ZoneTypes::Check; });
    return isSomeoneChecked || npcs->QueueSize() == 0;
}

void CheckZone::OnEnable() {
    Listen(NextButtonUI::OnNextButton, [this] { OnCallToCheckZone.Raise(*_checkPoint); });
    Listen(NPCManager::OnLoadNPC, &CheckZone::OnLoadNPC);
    Listen(NPC::OnReachDestinationEvent, &CheckZone::OnReachDestination);
    Listen(NPC::OnDeath, [this](NPC& npc) {
        // Only the held NPC's death clears the handle; deaths elsewhere leave it alone.
        if (_npc == &npc) _npc = {};
    });
}

void CheckZone::Start() { StartRoutine(UpdatePlayerDistanceRoutine()); }

void CheckZone::OnReachDestination(NPC& npc, NPCNavigationTarget target) {
    if (target != NPCNavigationTarget::CheckZone) return;
    _npc = npc;
    npc.ReachIdlePoint(*_checkPoint, ZoneTargetPointAnimationType::Stay);
}

void CheckZone::OnLoadNPC(NPC& npc, const NPCLocationSaveData& location) {
    if (location.Zone != ZoneTypes::Check) return;
    _npc = npc;
    // A loaded NPC has no walk to finish, so it is put at the point here rather than through
    // OnReachDestination.
    npc.SetStartPoint(*_checkPoint);
}

Routine CheckZone::UpdatePlayerDistanceRoutine() {
    while (true) {
        const auto player = PlayerManager::Instance();
        // With no player the answer is false, and the report goes out on every pass, changed or
        // not.
        const bool isNear = player && glm::distance(player->Position(), Owner().Position()) <= _closeDistance;
        OnUpdatePlayerDistanceStatus.Raise(isNear);
        co_await Seconds(_updateDistanceTimer);
    }
}

} // namespace sequora

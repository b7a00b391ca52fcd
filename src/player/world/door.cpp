/*
 * Opens a door for whoever enters its trigger, and swings or slides its leaves between two poses.
 * Entering records the player or the NPC and calls TryToOpen; leaving, or an NPC's death, strikes
 * them off and calls TryToClose, which does nothing while anybody is still recorded. Both act only
 * when _isOpen has to change, so repeated calls neither restart the tweens nor repeat the sound.
 */
#include "player/world/door.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/layers.h"
#include "foundation/settings/settings.h"
#include "npc/npc.h"
#include "player/player_manager.h"
#include "ui/tutorial/tutorial.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

constexpr AudioRange DoorRange{2, 18};

/// The NPC whose walking capsule the collider is; its limbs do not count.
NPC* WalkerOf(const Collider& collider) {
    if (collider.Owner().GetLayer() != Layer(Layers::Character)) return nullptr;
    return collider.Owner().GetInParents<NPC>();
}

} // namespace

Door& Door::Build(Object& object, std::vector<DoorData> leaves, const Sounds& sounds, float openDuration) {
    auto& door = object.Add<Door>();
    door._doors = std::move(leaves);
    door._sounds = sounds;
    door._openDuration = openDuration;
    door._audioSource = object.Add<AudioSource>(AudioSetup{.Range = DoorRange});
    return door;
}

void Door::OnEnable() {
    Listen(NPC::OnDeath, [this](NPC& npc) {
        if (!_isReadNPC) return;
        // Empty handles go too, or an NPC that no longer exists would keep _npcs from emptying and
        // hold the door open.
        if (std::erase_if(_npcs, [&](const Handle<NPC>& listed) { return listed == &npc || !listed; }) > 0)
            TryToClose();
    });
}

void Door::ChangePlayerAccess(bool isAllowed) { _isReadPlayer = isAllowed; }

// During the tutorial the player neither opens nor closes doors. An NPC that stands still where it came in, as
// one waiting in a line, opens nothing.
void Door::OnTriggerEnter(Collider& other) {
    if (NPC* npc = WalkerOf(other)) {
        if (!_isReadNPC || IsListed(*npc) || !npc->IsMoving()) return;
        _npcs.emplace_back(npc);
        TryToOpen();
        return;
    }
    if (!PlayerManager::IsPlayer(other) || !_isReadPlayer || Tutorial::IsUnderWay()) return;
    _hasPlayer = true;
    TryToOpen();
}

// Leaving always counts, so that a door whose access was withdrawn meanwhile still shuts.
void Door::OnTriggerExit(Collider& other) {
    if (NPC* npc = WalkerOf(other)) {
        if (std::erase_if(_npcs, [&](const Handle<NPC>& listed) { return listed == npc || !listed; }) > 0) TryToClose();
        return;
    }
    if (!PlayerManager::IsPlayer(other) || Tutorial::IsUnderWay()) return;
    _hasPlayer = false;
    TryToClose();
}

bool Door::IsListed(const NPC& npc) const {
    return std::ranges::any_of(_npcs, [&](const Handle<NPC>& listed) { return listed == &npc; });
}

void Door::TryToOpen() {
    if (_isOpen) return;
    _isOpen = true;
    TurnLeaves(true);
    // The leaves stop blocking as soon as they begin to open, so whoever set the door off can walk
    // through while they still turn.
    SetLeavesSolid(false);
    if (Settings::IsSoundOn()) _audioSource->PlayOneShot(_sounds.Open);
}

void Door::TryToClose() {
    // With two NPCs listed, the first to leave brings _npcs down to one and the door stays open;
    // the second empties it and the door shuts.
    if (!_isOpen || _hasPlayer || !_npcs.empty()) return;
    _isOpen = false;
    TurnLeaves(false);
    if (Settings::IsSoundOn()) _audioSource->PlayOneShot(_sounds.Close);
}

void Door::TurnLeaves(bool isOpen) {
    for (const DoorData& leaf : _doors) {
        Object& turning = *leaf.RotateTransform;
        // A leaf reversed midway must drop its running turn first. The new turn starts from the
        // angle reached, say 45 of 90 degrees, and still takes the full _openDuration.
        tween::Kill(turning);
        const Vec3 angles = turning.LocalEuler();
        Tween turn = tween::LocalRotate(turning, {angles.x, isOpen ? leaf.OpenAngleY : leaf.CloseAngleY, angles.z},
                                        _openDuration);
        // Closing leaves turn solid only at the end of their swing. The callback reads _isOpen
        // when it fires, not when it was set, so a door that is open again by then stays passable.
        if (!isOpen) turn.OnComplete(*this, [this] { SetLeavesSolid(!_isOpen); });
        if (leaf.UseMovement && leaf.MoveTransform) {
            tween::Kill(*leaf.MoveTransform);
            tween::LocalMove(*leaf.MoveTransform, isOpen ? leaf.OpenPosition : leaf.ClosePosition, _openDuration);
        }
    }
}

void Door::SetLeavesSolid(bool isSolid) {
    for (const DoorData& leaf : _doors)
        for (const Handle<Collider>& collider : leaf.RotateTransform->GetAllInChildren<Collider>())
            if (!collider->IsTrigger()) collider->SetEnabled(isSolid);
}

} // namespace sequora

/*
 * Runs a bag from landing on the table to being packed. Activate makes it usable, Interact opens
 * it and starts SpawnItems, and that routine starts one FlyToPoint for each item it lays out. _out
 * lists the items outside the bag, while _slots mirrors the record entry by entry; OnConfiscate
 * needs both to erase the right entry. Pack ends the spawn, empties _out and destroys the returned
 * objects a little later.
 */
#include "npc/baggage/npc_baggage_interactable.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/tween.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/movement.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/vibrate_system.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/baggage_items_list.h"
#include "npc/baggage/baggage_search_settings.h"

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

// The counter runs from 0 to 3 and one is added for the name, so the clips are item_place_1 to
// item_place_4.
constexpr int PlacingClips = 4;
constexpr float PlacingVolume = 0.3f;
/// After the items have gone back in, before they are destroyed.
constexpr float DestroyMargin = 0.1f;

} // namespace

void NPCBaggageInteractable::OnEnable() {
    Interactable::OnEnable();
    // The event does not say which bag the item came from, so OnConfiscate has to look the item up
    // in its own list.
    Listen(BaggageCollectable::OnConfiscate, &NPCBaggageInteractable::OnConfiscate);
    // On a back it cannot be opened; the table switches it on when it has landed.
    if (!_isOpen) Disable();
}

void NPCBaggageInteractable::Play(const char* clip, float volume) {
    if (Settings::IsSoundOn()) _audioSource->PlayOneShot(AudioClip(clip), volume);
}

// The handles are copied untested, so a caller must expect one whose item is already gone.
std::vector<Handle<BaggageCollectable>> NPCBaggageInteractable::Collectables() const {
    std::vector<Handle<BaggageCollectable>> items;
    for (const Out& out : _out) items.push_back(out.Item);
    return items;
}

void NPCBaggageInteractable::Activate() {
    Enable();
    Play("inspection/bag_place");
    OnPlaceBaggage.Raise(*this);
}

void NPCBaggageInteractable::EnableOutline() {
    if (!_isOpen) Interactable::EnableOutline();
}

// Opening

void NPCBaggageInteractable::Interact() {
    // A second opening would spawn the items again and reset _slots, and without a record there is
    // nothing to lay out.
    if (_isOpen || !_record) return;
    _isOpen = true;
    Disable();
    // Slots begin as 0, 1, 2 and so on, each equal to its position in the record. Reopening
    // numbers them afresh from what the record holds by then.
    _slots.resize(_record->Items.size());
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) _slots[slot] = static_cast<int>(slot);
    // A snapshot: confiscating while items still leave must not shift what comes next.
    _spawnRoutine = StartRoutine(SpawnItems(_record->Items));
    SetFlap(1, _settings->BlendDuration);
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
    Play("inspection/bag_open");
    OnOpenBaggage.Raise();
}

void NPCBaggageInteractable::SetFlap(float weight, float duration) {
    if (!_flap) return;
    // A bag may be packed while its flap is still rising, so the old tween must go before the new
    // one starts. A weight of 1 is fully open, 0 is shut.
    tween::Kill(*_flap);
    tween::LocalRotate(*_flap, {-_settings->OpenAngle * weight, 0, 0}, duration);
}

// The list is taken by value because a coroutine keeps its own copy of such a parameter across
// each co_await; a reference would follow the live record.
Routine NPCBaggageInteractable::SpawnItems(std::vector<BaggageItemSaveData> items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        // Items beyond the number of places never leave the bag: with five items and four places,
        // the fifth stays in the record.
        if (index >= _spawnPoints.size()) break;
        const BaggageCollectableSO& config = _itemsList->GetItemByKey(items[index].Key);
        Object& object = _spawnPoint->AddChild(config.Key);
        BaggageCollectable& item = BaggageCollectable::Build(object, config);
        item.SetVirusState(items[index].HasVirus);
        // The index in the copy is also the number that Interact gave this entry in _slots, which
        // is how OnConfiscate finds it later.
        _out.push_back({.Item = item, .Slot = static_cast<int>(index)});
        _out.back().Flight = StartRoutine(FlyToPoint(item, _spawnPoints[index]));
        // This waits for the cooldown and not for the landing, so several items can be in the air
        // together.
        co_await Seconds(_settings->CooldownBetweenItems);
    }
}

Routine NPCBaggageInteractable::FlyToPoint(Handle<BaggageCollectable> item, Handle<Object> point) {
    Object& object = item->Owner();
    object.SetLocalPosition(Vec3(0));
    object.SetEuler(Vec3(0));
    object.SetLocalScale(Vec3(0));
    const BaggageCollectableSO& config = item->BaggageConfig();
    const float height = _settings->FlyingHeight * Random().Range(0.9f, 1.1f);
    const float time = _settings->FlyingDuration * Random().Range(0.9f, 1.1f);
    StartRoutine(VLQLibrary::ParabolaMovementTransform(object, object.Position(), point->Position(), height, time));
    tween::Scale(object, 1, _settings->FlyingDuration / 3);
    // The turn is added to that of the place: a place at 90 with a TargetAngle of 15 leaves the
    // item at 105.
    const float angle = config.NotUseRandomRotation ? config.TargetAngle : static_cast<float>(Random().Range(-30, 30));
    tween::Rotate(object, {0, point->Euler().y + angle, 0}, _settings->FlyingDuration * 0.5f);
    co_await Seconds(_settings->FlyingDuration);
    // The item may have been destroyed during the wait, so the handle is tested before the object
    // is touched again.
    if (!item) co_return;
    tween::Complete(object);
    // The parent is set first, since the zero position below is meant relative to the place.
    object.SetParent(*point);
    object.SetLocalPosition(Vec3(0));
    item->EnableActiveState();
    if (Settings::IsSoundOn()) {
        _audioSource->PlayOneShot(AudioClip(Format("inspection/item_place_{0}", _placingItemSoundNumber + 1)),
                                  PlacingVolume);
        // The counter goes 0, 1, 2, 3 and back to 0, and moves on only when a clip is played.
        _placingItemSoundNumber = (_placingItemSoundNumber + 1) % PlacingClips;
    }
}

// Confiscation

void NPCBaggageInteractable::OnConfiscate(BaggageCollectable& item) {
    if (!_isOpen) return;
    const auto found = std::ranges::find(_out, Handle<BaggageCollectable>(item), &Out::Item);
    // The item belongs to another bag or has already left the list.
    if (found == _out.end()) return;
    // Each item takes its own entry out of the record, wherever it stands there now.
    std::vector<BaggageItemSaveData>& items = _record->Items;
    // The position of the slot in _slots is the entry's present position in the record. With slots
    // 0, 1, 2, taking item 1 leaves 0, 2; item 2 is then found at position 1 and erases the entry
    // there. If the two sizes differ, positions no longer match and the record is left alone.
    if (const auto slot = std::ranges::find(_slots, found->Slot);
        slot != _slots.end() && items.size() == _slots.size()) {
        items.erase(items.begin() + (slot - _slots.begin()));
        _slots.erase(slot);
    }
    // Erased last, because found is read above. From here on neither Pack nor the penalty sees the
    // item.
    _out.erase(found);
}

// Packing

void NPCBaggageInteractable::TryToPenaltyForMissedContraband() const {
    // Counts what is in _out, so this must run before Pack clears the list.
    const auto missed =
        std::ranges::count_if(_out, [](const Out& out) { return out.Item && out.Item->IsContraband(); });
    if (missed == 0) return;
    // A copy, so that multiplying does not change the shared list: an amount of 50 with three
    // missed items spends 150.
    CurrencyData penalty = _itemsList->NotConfiscateContrabandPenalty;
    penalty.Amount *= static_cast<int>(missed);
    GlobalEventsManager::Spend(LossesTypes::NotConfiscateContraband, penalty);
}

void NPCBaggageInteractable::Pack(float duration, bool isDeathPacking) {
    // The old state is kept for the close event and sound, which a bag that was never opened must
    // not give. From here OnConfiscate ignores the items.
    const bool wasOpen = std::exchange(_isOpen, false);
    Disable();
    // Every packing ends the spawn: what has not left the bag stays in it, and in the record.
    _spawnRoutine.Stop();
    for (Out& out : _out) {
        out.Flight.Stop();
        if (!out.Item) continue;
        Object& object = out.Item->Owner();
        tween::Kill(object);
        // Under the spawn point, a local position of zero is inside the bag.
        object.SetParent(*_spawnPoint);
        out.Item->DisableActiveState();
        if (isDeathPacking) {
            object.SetLocalPosition(Vec3(0));
            object.SetLocalScale(Vec3(0));
        } else {
            tween::LocalMove(object, Vec3(0), duration);
            tween::Scale(object, 0, duration);
        }
    }
    // The owners are gathered before _out is cleared, as their destruction comes later and needs
    // its own list.
    std::vector<Handle<Object>> leaving;
    for (const Out& out : _out)
        if (out.Item) leaving.emplace_back(out.Item->Owner());
    _out.clear();
    if (wasOpen) OnCloseBaggage.Raise();
    const float destroyAfter = isDeathPacking ? 0 : duration + DestroyMargin;
    // The list is captured by copy because it outlives this call. An object may be gone by then,
    // so each handle is tested.
    Invoke("DestroyPackedItems", destroyAfter, [leaving] {
        for (const Handle<Object>& object : leaving)
            if (object) object->Destroy();
    });
    // An inactive bag skips only the flap and the sound; its items are already dealt with.
    if (!Owner().IsActive()) return;
    SetFlap(0, isDeathPacking ? 0.01f : duration);
    if (wasOpen) Play("inspection/bag_close");
}

} // namespace sequora

/*
 * Turns events from the tutorial, camp, boss fights, laboratory, baggage and pickups into world
 * pointers, set and cleared by kind. A request for a spot becomes a request for an object, which
 * spawns a Pointer from the pool, initializes it and appends it to _pointers. Clearing a kind and
 * losing a target both end in Release, which drops the handle and gives the object back. The order
 * of _pointers carries meaning: a pointer held at an edge gives way only to those ahead of it.
 */
#include "ui/pointers/pointer_canvas.h"

#include "combat/fight/boss_fight_handler.h"
#include "combat/fight/boss_reward_chest.h"
#include "economy/collectables/openable_pickups.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/inspection.h"
#include "engine/canvas/rect.h"
#include "engine/input/screen.h"
#include "engine/scene/pool.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/health/symptom_object.h"
#include "npc/npc.h"
#include "player/health/health_kit_interactable.h"
#include "ui/hints/hint_windows.h"
#include "ui/pointers/pointer.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"
#include "zones/camp/decontamination_room.h"
#include "zones/lab/laboratory.h"
#include "zones/lab/laboratory_ui.h"

#include <algorithm>

using namespace engine;

namespace sequora {

void PointerCanvas::OnEnable() {
    // SetTarget is overloaded, so a lambda picks the version; ClearTarget has a single form and
    // can be passed by its address.
    Listen(Tutorial::OnSetPointer, [this](PointerTypes type, Object& target, Vec2 offset, const std::string& tip) {
        SetTarget(type, target, offset, tip);
    });
    Listen(Tutorial::OnClearPointer, &PointerCanvas::ClearTarget);
    Listen(BaggageContrabandTutorialWindow::OnFirstBaggage,
           [this](Object& bag) { SetTarget(PointerTypes::Baggage, bag); });
    Listen(NPCBaggageInteractable::OnOpenBaggage, [this] { ClearTarget(PointerTypes::Baggage); });
    // The camp hints share the Default kind with the boss chest and the arena's exit. While one of
    // them is live the others' requests are dropped, and a clear of Default removes whichever is
    // showing.
    const auto pointAt = [this](Vec3 spot) { SetTarget(PointerTypes::Default, spot); };
    Listen(CampZone::OnFirstCampTutorial, pointAt);
    Listen(CampZone::OnCampFoodTutorial, pointAt);
    Listen(CampZone::OnCampAidTutorial, pointAt);
    Listen(CampZone::OnCampWaterTutorial, pointAt);
    Listen(CampZone::OnCampEnergyTutorial, pointAt);
    Listen(DecontaminationRoom::OnPlayerEnterCamp, [this] { ClearTarget(PointerTypes::Default); });
    // A purchase at a store, not the night's refill, answers a camp hint.
    Listen(CampResourceHouse::OnBuyCampResource, [this] { ClearTarget(PointerTypes::Default); });
    Listen(NPC::OnInspection, [this](NPC&, ZoneTypes zone, bool) {
        if (zone == ZoneTypes::Camp) ClearTarget(PointerTypes::Baggage);
    });
    Listen(NPC::OnDeath, [this](NPC&) {
        ClearTarget(PointerTypes::Baggage);
        ClearTarget(PointerTypes::Symptom);
    });
    Listen(SymptomObject::OnShowPointer,
           [this](SymptomObject& fever) { SetTarget(PointerTypes::Symptom, fever.Owner()); });
    Listen(SymptomObject::OnClearPointer, [this](SymptomObject&) { ClearTarget(PointerTypes::Symptom); });
    Listen(Pointer::OnLostTarget, &PointerCanvas::OnLostTarget);
    Listen(BossFightHandler::OnLaunchBossFightMode, [this](Object& arena) { SetTarget(PointerTypes::Boss, arena); });
    Listen(BossFightHandler::OnStartBossFight, [this] { ClearTarget(PointerTypes::Boss); });
    Listen(BossFightHandler::OnSpawnBossRewardChest,
           [this](Object& chest) { SetTarget(PointerTypes::Default, chest); });
    Listen(BossRewardChest::OnOpenBossRewardChest, [this] { ClearTarget(PointerTypes::Default); });
    Listen(BossFightHandler::OnFinishBossFight, [this](Object& exit) { SetTarget(PointerTypes::Default, exit); });
    Listen(BossFightHandler::OnExitBossFightMode, [this] { ClearTarget(PointerTypes::Default); });
    Listen(Laboratory::OnFirstLabTutorial, [this](Object& point) { SetTarget(PointerTypes::Interactable, point); });
    Listen(LaboratoryUI::OnEnterLab, [this] { ClearTarget(PointerTypes::Interactable); });
    // The kit matters only when setting. Clearing goes by kind, so it does nothing if no Aid
    // pointer is live.
    Listen(HealthKitInteractable::OnChangeActiveState, [this](Object& kit, bool isNeeded) {
        isNeeded ? SetTarget(PointerTypes::Aid, kit) : ClearTarget(PointerTypes::Aid);
    });
    // A tool or the pistol waiting in its place, until it is taken.
    Listen(CollectableOpenableTool::OnReadyToOpenTool,
           [this](Object& pickup, PointerTypes type) { SetTarget(type, pickup); });
    Listen(CollectableOpenableTool::OnOpenTool, [this](ToolTypes type) {
        if (const auto pointer = PointerFor(type)) ClearTarget(*pointer);
    });
    Listen(CollectableOpenableWeapon::OnReadyToOpenWeapon,
           [this](Object& pickup, PointerTypes type) { SetTarget(type, pickup); });
    Listen(CollectableOpenableWeapon::OnOpenWeapon, [this](WeaponTypes type) {
        if (type == WeaponTypes::Pistol_Default) ClearTarget(PointerTypes::Tool_Weapon);
    });
}

// Nothing is ever taken off this list. TakenAreas skips parts that are dead or hidden, and a part
// added twice merely blocks the same area twice.
void PointerCanvas::KeepClearOf(Object& part) { _keepClear.emplace_back(part); }

PointerCanvas::Taken PointerCanvas::TakenAreas(const Pointer& pointer) const {
    Taken taken;
    const float scale = Canvas::ScaleFactor();
    const Screen::Area safe = Screen::SafeArea();
    const Vec2 centre = (safe.Min + safe.Max) * 0.5f;
    for (const Handle<Object>& part : _keepClear) {
        if (!part || !canvas::IsShown(*part)) continue;
        // Screen pixels become canvas units from the safe area's centre, the space in which
        // Pointer places its icon. With a centre of (1000, 500) and a scale of 2, a corner at
        // (100, 100) becomes (-450, -200).
        const Area area = Rect::Of(*part).ScreenArea();
        taken.Parts.push_back({(area.Min - centre) / scale, (area.Max - centre) / scale});
    }
    for (const Handle<Pointer>& other : _pointers) {
        // Stopping at the asker keeps the yielding one-way. With A ahead of B, B avoids A while A
        // ignores B, so they cannot keep pushing each other along the edge.
        if (other.Get() == &pointer) break;
        if (other && other->HasTarget() && other->IsAtEdge()) taken.Pointers.push_back(other->Footprint());
    }
    return taken;
}

// Dead handles are skipped, so a kind whose pointer object is gone counts as free and can be set
// again.
Pointer* PointerCanvas::Find(PointerTypes type) const {
    const auto found = std::ranges::find_if(
        _pointers, [type](const Handle<Pointer>& pointer) { return pointer && pointer->Type() == type; });
    return found == _pointers.end() ? nullptr : found->Get();
}

void PointerCanvas::SetTarget(PointerTypes type, Object& target, Vec2 offset, const std::string& tip) {
    if (Find(type)) return;
    Pointer& pointer = Pool::Spawn(_pointerTemplate, Owner());
    // Initialize already places the icon once, before the pointer is in the list. TakenAreas then
    // runs to the end and reports all the others at an edge, which suits a newcomer that is about
    // to be last.
    pointer.Initialize(type, target, *_playerTransform, offset, tip);
    _pointers.emplace_back(pointer);
}

void PointerCanvas::SetTarget(PointerTypes type, Vec3 spot) {
    // A live pointer keeps its target, so its stand-in must not move.
    if (Find(type)) return;
    Handle<Object>& standIn = _spots[type];
    if (!standIn) standIn = Owner().Parent()->AddChild("PointerSpot");
    standIn->SetPosition(spot);
    SetTarget(type, *standIn);
}

void PointerCanvas::ClearTarget(PointerTypes type) {
    if (Pointer* pointer = Find(type)) Release(*pointer);
}

// Raised from the pointer's own LateUpdate, which returns straight after the event, so the pointer
// is not used further once it is back in the pool.
void PointerCanvas::OnLostTarget(Pointer& pointer) { Release(pointer); }

void PointerCanvas::Release(Pointer& pointer) {
    // Dead handles are swept out along the way; until then LiveCount still includes them. The
    // remaining pointers keep their order, which TakenAreas relies on.
    std::erase_if(_pointers, [&pointer](const Handle<Pointer>& live) { return !live || live.Get() == &pointer; });
    Pool::Release(pointer.Owner());
}

} // namespace sequora

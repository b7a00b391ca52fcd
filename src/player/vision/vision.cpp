/*
 * Casts the player's view rays and turns what they find into the action on the button, cursor
 * events and look callbacks. Update runs a timer for each frequency and calls Raycast, which goes
 * through the active rays of that frequency and ends in a See or Lose method by the ray's type, or
 * stores the look point. The rays share state: stations give way to interactables and pickups, and
 * the body code reads the distance that the look ray stored. All of them set the action on one
 * InteractionHandler, so the checks between them decide what the button offers.
 */
#include "player/vision/vision.h"

#include "economy/collectables/collectable.h"
#include "engine/core/enum.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "foundation/global_constants.h"
#include "foundation/global_game_tags.h"
#include "foundation/layers.h"
#include "npc/health/symptom_object.h"
#include "npc/npc.h"
#include "npc/npc_scanner_capsule.h"
#include "player/carrying/ragdoll_grabber.h"
#include "player/interaction/interactable.h"
#include "player/interaction/interaction_handler.h"
#include "player/stations/mini_game.h"
#include "player/tools/tool_handler.h"

using namespace engine;

namespace sequora {
namespace {

/// How far into a solid a ray still finds what it looks for: a bed's look volume lies within its frame.
constexpr float SeeThroughDepth = 0.4f;

// Only triggers on the Default layer count; a solid collider on that layer is a wall, which can
// hide things.
bool IsSurfaceMark(const Collider& collider) {
    return collider.IsTrigger() && collider.Owner().GetLayer() == Layer(Layers::Default);
}

/// What the ray finds. The rays for the look point and for bodies take the nearest solid or body; the rays that look
/// for things take the nearest of them, unless the world's solids hide it, so that nothing is used through a wall.
/// The ground's triggers, which only mark what it is made of, hide nothing.
std::optional<RayHit> FirstHit(const VisionData& ray, Vec3 origin, Vec3 direction) {
    const bool looksForThings = ray.Type != VisionTypes::Default && ray.Type != VisionTypes::Scanner;
    std::optional<float> solid;
    // The loop needs the hits ordered from near to far: the first solid sets the depth that the
    // rest is measured from, and the first other hit is returned as the nearest.
    for (RayHit& hit : physics::RaycastAll(origin, direction, ray.Length, ray.Layer, Triggers::Include)) {
        const Collider& collider = *hit.Collider;
        if (IsSurfaceMark(collider)) continue;
        if (!looksForThings) return std::move(hit);
        if (collider.Owner().GetLayer() == Layer(Layers::Default)) {
            // Only the nearest solid's distance is kept. Another solid too far behind it ends the
            // search, as whatever follows lies deeper still.
            if (!solid) solid = hit.Distance;
            if (hit.Distance - *solid > SeeThroughDepth) return std::nullopt;
            continue;
        }
        // With a bed's frame at 2.0, a look volume at 2.3 is still found, being 0.3 deep; one at
        // 2.5 is hidden.
        if (solid && hit.Distance - *solid > SeeThroughDepth) return std::nullopt;
        return std::move(hit);
    }
    return std::nullopt;
}

/// Whether it puts an action of its own on the button when it is seen, as a lever or a symptom does; a coat that
/// stays on, or a symptom's old place, leave the button to what is seen behind them.
bool HasOwnAction(const Interactable& interactable) {
    switch (interactable.Type()) {
    case InteractableTypes::OldSymptomPoint: return false;
    case InteractableTypes::Clothes: return interactable.GetInteractionType() == InteractionTypes::TakeOff;
    default: return true;
    }
}

// Anything that is not a SymptomObject counts as not found.
bool IsFound(const Interactable& interactable) {
    const auto* symptom = dynamic_cast<const SymptomObject*>(&interactable);
    return symptom && symptom->IsDetected();
}

} // namespace

// The rays keep the order given here, which is the order in which rays of one frequency are cast.
Vision& Vision::Build(Object& object, InteractionHandler& handler, Object& eye, std::vector<VisionData> rays,
                      float maxDistanceToGrab) {
    auto& vision = object.Add<Vision>();
    vision._interactionHandler = handler;
    vision._cameraTransform = eye;
    vision._visions = std::move(rays);
    vision._maxDistanceToGrab = maxDistanceToGrab;
    return vision;
}

void Vision::OnEnable() {
    Listen(ToolHandler::OnActivateToolType, &Vision::OnActivateToolType);
    Listen(SymptomObject::OnSuccessDetection, &Vision::OnSuccessDetection);
    Listen(RagdollGrabber::OnSuccessfulGrabRagdoll, [this] { Disable(); });
    Listen(RagdollGrabber::OnSuccessfulUngrabRagdoll, [this] { Enable(); });
}

void Vision::Start() {
    _isActive = true;
    // Each frequency first fires after two of its intervals.
    for (std::size_t i = 0; i < UpdateTimes.size(); ++i) _updateTimers[i] = -UpdateTimes[i];
}

// Overwrites each ray's own flag, so turning the rays on also wakes one that was off by itself. No
// Lose method is called, so the targets held stay as they were until the casts resume.
void Vision::SetRaysActive(bool isActive) {
    _isActive = isActive;
    for (VisionData& ray : _visions) ray.Active = isActive;
}

void Vision::Update() {
    if (!_isActive) return;
    for (std::size_t i = 0; i < UpdateTimes.size(); ++i) {
        _updateTimers[i] += Time::Delta();
        if (_updateTimers[i] < UpdateTimes[i]) continue;
        // At most one cast a frame; what is left over carries on.
        _updateTimers[i] -= UpdateTimes[i];
        // With an interval of 0.1 and a frame of 0.25 from zero, this casts once and leaves 0.15,
        // so the next frame casts again whatever its length.
        Raycast(static_cast<int>(i));
    }
}

void Vision::Raycast(int frequency) {
    const Object& eye = *_cameraTransform;
    const Vec3 forward = eye.Forward();
    // Starting behind the eye keeps a surface right at the eye ahead of the ray. Hit distances
    // therefore count from behind it, which is why the lengths stored below are measured again
    // from the eye.
    const Vec3 origin = eye.Position() - forward * RayBackOffset;
    for (const VisionData& ray : _visions) {
        // The number of an UpdateType is its index in UpdateTimes, so the enum and the array must
        // keep the same order.
        if (static_cast<int>(ray.UpdateType) != frequency || !ray.Active) continue;
        if (const std::optional<RayHit> hit = FirstHit(ray, origin, forward)) {
            // Stored before OnHit, because SeeBody reads this length for its distance event and
            // for the thermometer's reach.
            if (ray.Type == VisionTypes::Scanner)
                _scannerVisionRaycastLength = glm::distance(eye.Position(), hit->Point);
            OnHit(ray, *hit);
        } else {
            OnMiss(ray);
        }
    }
}

void Vision::OnHit(const VisionData& ray, const RayHit& hit) {
    Object& object = hit.Collider->Owner();
    switch (ray.Type) {
    case VisionTypes::Scanner: SeeBody(object); break;
    case VisionTypes::MiniGame: SeeStation(object); break;
    case VisionTypes::Interaction: SeeInteractable(object); break;
    case VisionTypes::Collectable: SeeCollectable(object); break;
    case VisionTypes::Default:
        _currentVisionPos = hit.Point;
        _currentVisionNormal = hit.Normal;
        _rayDistance = glm::distance(_cameraTransform->Position(), hit.Point);
        break;
    }
}

void Vision::OnMiss(const VisionData& ray) {
    switch (ray.Type) {
    case VisionTypes::Scanner: LoseBody(); break;
    case VisionTypes::MiniGame: LoseStation(); break;
    case VisionTypes::Interaction: LoseInteractable(); break;
    case VisionTypes::Collectable: LoseCollectable(); break;
    case VisionTypes::Default:
        // The largest float makes a reach check such as the one in CheckToGrab fail, while the
        // look point moves to the ray's end so that there is still a point to use. The normal
        // keeps its last value.
        _rayDistance = std::numeric_limits<float>::max();
        _currentVisionPos = _cameraTransform->Position() + _cameraTransform->Forward() * ray.Length;
        break;
    }
}

// Bodies

void Vision::SeeBody(Object& object) {
    const NPCScannerCapsule* capsule = object.GetInParents<NPCScannerCapsule>();
    const Handle<sequora::NPC> npc = capsule ? capsule->NPC() : nullptr;
    // The scanner ray returns the nearest thing, wall or body, so a hit without the tag or an NPC
    // means that no body is in sight and ends like a miss.
    if (!object.HasTag(GlobalGameTags::ScannerCapsuleTag) || !npc) return LoseBody();
    _npcCapsuleObject = object;
    // Must be read before the assignment below. The event goes out only on passing from nobody to
    // a living NPC: with a miss between A and B it comes for both, from A straight to B only for
    // A.
    const bool isNew = !_currentNPC;
    // Another NPC straight after the last one takes its place without a word.
    _currentNPC = npc;
    if (npc->IsDead())
        CheckToGrab();
    else if (isNew)
        OnUpdateVisionNPC.Raise(npc.Get());
    OnUpdateStencilDistance.Raise(_scannerVisionRaycastLength);
    const bool isNear = _scannerVisionRaycastLength < GlobalConstants::DistanceToRaycastNPCCapsule;
    // Runs at each scanner hit, so the measurement comes back after another ray has changed the
    // button. Inspection alone is left in place.
    if (_activeTool == ToolTypes::Thermometer && _interactionHandler->CurrentType() != InteractionTypes::Inspection &&
        isNear && !npc->IsAttacked() && !npc->IsDead())
        _interactionHandler->SetInteractionType(InteractionTypes::MeasureTemperature);
}

// Reach is judged by _rayDistance, which the look ray stores, not by the scanner's own length.
// Empty is set as well as Grab, so stepping back or the body's removal withdraws the offer.
void Vision::CheckToGrab() {
    if (!_currentNPC || !_currentNPC->IsDead()) return;
    _hasGrabBody = !_currentNPC->IsInDestroyProccess() && _rayDistance < _maxDistanceToGrab;
    _interactionHandler->SetInteractionType(_hasGrabBody ? InteractionTypes::Grab : InteractionTypes::Empty);
}

// Runs at every scanner cast that finds no body, so its events repeat and listeners must allow for
// that. The button is emptied only if a body was held and the thermometer or a grab may have set
// it; that check has to come before the fields are reset.
void Vision::LoseBody() {
    if ((_activeTool == ToolTypes::Thermometer || _hasGrabBody) && _npcCapsuleObject)
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
    OnLostStencilCapsule.Raise();
    _hasGrabBody = false;
    _npcCapsuleObject = nullptr;
    _currentNPC = nullptr;
    OnUpdateVisionNPC.Raise(nullptr);
}

// Stations

void Vision::SeeStation(Object& object) {
    // What is looked at up close comes first.
    if (_interactable || _collectable) return;
    _miniGameTarget = object;
    _hasStation = true;
    MiniGame* station = object.GetInParents<MiniGame>();
    _miniGame = station;
    // Stations are admitted by their order in the enum: those after Lab leave the button alone.
    // _hasStation is already set by then, so LoseStation still cleans up after them.
    if (!station || ToInt(station->Type()) > ToInt(MiniGames::Lab)) return;
    // Repeated on each cast with no check for the same target, so the price and cursor stay
    // current and the station regains the button once a nearer thing is gone.
    station->OnPlayerLook();
    _interactionHandler->SetInteractionType(station->GetInteractionType());
    if (const std::string price = station->GetPriceText(); !price.empty()) _interactionHandler->SetPriceView(price);
    if (station->Type() == MiniGames::Inspection)
        OnLookAtNPC.Raise(station->GetCursorIconType(), station->GetCursorText());
}

void Vision::LoseStation() {
    // Without this check each miss of the station ray would empty the button, taking it from
    // whatever another ray had put there. The other Lose methods for things open the same way.
    if (!_hasStation) return;
    _hasStation = false;
    _miniGameTarget = nullptr;
    _miniGame = nullptr;
    // What is looked at up close took the button from the station, and keeps it: the Sequora lever stands in front of
    // the pen's works.
    if (_hasCollectable || (_interactable && HasOwnAction(*_interactable))) return;
    _interactionHandler->SetInteractionType(InteractionTypes::Empty);
}

// Interactables

void Vision::SeeInteractable(Object& object) {
    // The same object again changes nothing, so a look already begun runs on instead of restarting
    // at each cast. The hit object is compared, not the Interactable, so passing between two
    // objects of one interactable counts as a new target.
    if (_hasInteractable && _interactionObject == &object) return;
    if (_interactable) _interactable->StopLooking();
    // Whatever replaces the lungs, the stethoscope must let go of them.
    if (std::exchange(_hasLungs, false)) OnLostLungs.Raise();
    _interactionObject = object;
    _hasInteractable = true;
    Interactable* interactable = object.GetInParents<Interactable>();
    _interactable = interactable;
    // A hit with no Interactable above it is remembered all the same, so its parents are not
    // searched again on each cast.
    if (!interactable) return;

    using enum InteractionTypes;
    switch (interactable->Type()) {
    case InteractableTypes::NextButton:
        _interactionHandler->SetInteractionType(Next);
        interactable->StartLooking();
        break;
    case InteractableTypes::SymptomObject:
        if (!interactable->IsInView(*_cameraTransform)) {
            // Seen from the side it is forgotten at once, so its look timer stops, and it is tried again next time.
            _interactionObject = nullptr;
            _interactable = nullptr;
            _hasInteractable = false;
            interactable->StopLooking();
            break;
        }
        _interactionHandler->SetInteractionType(Empty);
        OnLookAtSymptom.Raise(IsFound(*interactable) ? CursorIconTypes::Empty : CursorIconTypes::Inspect,
                              interactable->GetCursorText());
        interactable->StartLooking();
        break;
    case InteractableTypes::ClearSequora:
        _interactionHandler->SetInteractionType(ClearSequora);
        interactable->StartLooking();
        break;
    case InteractableTypes::Heal:
        _interactionHandler->SetInteractionType(Heal);
        if (const auto price = interactable->GetPrice()) _interactionHandler->SetPriceView(*price);
        break;
    case InteractableTypes::InspectBaggage: _interactionHandler->SetInteractionType(InspectBaggage); break;
    case InteractableTypes::Lungs:
        _interactionHandler->SetInteractionType(CheckLungs);
        // Pairs this event with a single OnLostLungs: std::exchange reads and clears the flag in
        // one step, so whichever path lets go first is the only one to raise it.
        _hasLungs = true;
        OnLookAtLungs.Raise();
        break;
    case InteractableTypes::OldSymptomPoint: interactable->StartLooking(); break;
    case InteractableTypes::Clothes:
        // With any other action the coat leaves the button as it was rather than emptying it; the
        // plant below follows the same rule.
        if (interactable->GetInteractionType() == TakeOff) _interactionHandler->SetInteractionType(TakeOff);
        break;
    case InteractableTypes::Plant:
        if (interactable->GetInteractionType() == Eat) _interactionHandler->SetInteractionType(Eat);
        break;
    }
}

void Vision::LoseInteractable() {
    if (!_hasInteractable) return;
    if (_interactable) _interactable->StopLooking();
    if (std::exchange(_hasLungs, false)) OnLostLungs.Raise();
    _hasInteractable = false;
    _interactionObject = nullptr;
    _interactable = nullptr;
    // A bag still in view gets the button back here, because SeeCollectable returns early for an
    // object it already holds and would not offer Confiscate again.
    if (_hasCollectable && _collectable && _collectable->IsBaggage()) {
        _collectable->StartLooking();
        _interactionHandler->SetInteractionType(InteractionTypes::Confiscate);
        OnLookAtCollectable.Raise(CursorIconTypes::Active, _collectable->GetCollectableName());
    } else {
        _interactionHandler->SetInteractionType(InteractionTypes::Empty);
    }
}

// A symptom can be found while it is still being looked at. SeeInteractable skips an object it
// already holds, so the cursor is changed here, and only if the found symptom is the one in view.
void Vision::OnSuccessDetection(SymptomObject& symptom) {
    if (_interactable && &_interactable->Owner() == &symptom.Owner())
        OnLookAtSymptom.Raise(CursorIconTypes::Empty, _interactable->GetCursorText());
}

// Pickups

void Vision::SeeCollectable(Object& object) {
    if (_hasCollectable && _collectableObject == &object) return;
    if (_collectable) _collectable->StopLooking();
    _collectableObject = object;
    _hasCollectable = true;
    Collectable* pickup = object.GetInParents<Collectable>();
    _collectable = pickup;
    if (!pickup || !pickup->IsReadyToCollect()) return;
    OnLookAtCollectable.Raise(pickup->GetCursorIconType(), pickup->GetCollectableName());
    pickup->StartLooking();
    if (pickup->IsBaggage()) {
        _interactionHandler->SetInteractionType(InteractionTypes::Confiscate);
    } else {
        _interactionHandler->SetInteractionType(InteractionTypes::Collect);
    }
    if (const std::string price = pickup->GetPriceText(); !price.empty()) _interactionHandler->SetPriceView(price);
}

void Vision::LoseCollectable() {
    if (!_hasCollectable) return;
    // Asked apart from _hasCollectable: the flag tells that the ray held something, while the
    // handle is null if the object hit had no Collectable.
    if (_collectable) _collectable->StopLooking();
    _hasCollectable = false;
    _collectableObject = nullptr;
    _collectable = nullptr;
    _interactionHandler->SetInteractionType(InteractionTypes::Empty);
}

// Tools

void Vision::OnActivateToolType(ToolTypes type) {
    // _activeTool must still name the old tool here, so it is assigned last. Putting the
    // thermometer away over a body withdraws the measurement; a coat in view gets TakeOff back,
    // since SeeInteractable would not set it again for the same object.
    if (_activeTool == ToolTypes::Thermometer && _npcCapsuleObject && _isActive) {
        const bool isClothes = _interactable && _interactable->Type() == InteractableTypes::Clothes;
        _interactionHandler->SetInteractionType(isClothes ? InteractionTypes::TakeOff : InteractionTypes::Empty);
    }
    _activeTool = type;
}

} // namespace sequora

#include "playtest/autoplay.h"

#include "combat/weapons_save_data.h"
#include "economy/collectables/money_collectable.h"
#include "economy/collectables/pickup.h"
#include "economy/levels/level_up_window.h"
#include "economy/notices/new_day_events_settings.h"
#include "economy/shop/good_data.h"
#include "economy/shop/shop_prices.h"
#include "engine/core/enum.h"
#include "engine/core/localization.h"
#include "foundation/bed_station.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/bribe_money_collectable.h"
#include "npc/baggage/npc_baggage_save_data.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/player_manager.h"
#include "player/tools/tool_types.h"
#include "playtest/failure.h"
#include "playtest/hands.h"
#include "playtest/interruptions.h"
#include "playtest/observations.h"
#include "playtest/session.h"
#include "playtest/steering.h"
#include "zones/camp/camp_resource_house.h"
#include "zones/camp/camp_zone.h"
#include "zones/destruction/destroy_npc_zone_settings.h"
#include "zones/lab/lab_settings.h"
#include "zones/sequora/sequora_zone.h"
#include "zones/zone_types.h"

#include <fmt/ranges.h>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

using namespace engine;
using sequora::NPC;
using sequora::ZoneTypes;

namespace playtest::autoplay {
namespace {

/// The chest first, then the shoulders and the belly.
constexpr std::array LookingHeights = {1.15f, 1.4f, 0.95f, 1.25f};
constexpr std::array LeverHeights = {0.6f, 0.9f, 0.35f};
/// The forehead and the lungs, over people short and tall.
constexpr std::array ForeheadHeights = {1.62f, 1.55f, 1.7f, 1.48f};
constexpr std::array LungsHeights = {1.3f, 1.22f, 1.38f, 1.15f};
/// Longer than the slowest thermometer or stethoscope takes.
constexpr float MeasuringHold = 2.2f;
/// The bag flies to the table and opens, and its things are laid out.
constexpr float BagPatience = 4;
constexpr float BagOpening = 2.5f;
/// A thing on the table is looked at from just above it.
constexpr float ItemHeight = 0.04f;
/// The decision panel takes presses only after a moment.
constexpr float DecisionPatience = 4;
constexpr float DecisionGlance = 0.3f;
constexpr float PanelLock = 1.5f;
constexpr float NearEnough = 2.5f;
constexpr float WalkPatience = 40;
constexpr float CallPatience = 15;
constexpr float BedGlance = 2;
/// More than any day's queue; a loop that runs past it is stuck.
constexpr int MostPeopleInADay = 40;

sequora::NPCManager& People() {
    const auto game = sequora::GameController::Instance();
    if (!game || !game->NPCManager()) throw Failure("there are no people");
    return *game->NPCManager();
}

std::vector<Handle<NPC>> PeopleIn(ZoneTypes zone) {
    std::vector<Handle<NPC>> found;
    for (const Handle<NPC>& npc : People().LiveNPCs())
        if (npc && !npc->IsDead() && npc->Data().Location.Zone == zone) found.push_back(npc);
    return found;
}

Object& Place(std::string_view name) {
    if (Object* place = FindShown(name)) return *place;
    throw Failure("there is no {}", name);
}

/// A press of the shot button long enough for a shot.
constexpr float ShotPress = 0.25f;
/// Longer than any attacker stands up to the basic pistol.
constexpr float DefencePatience = 30;
constexpr float AttackerChest = 1.25f;

/// The infected who have turned on the player since their decision, nearest first.
std::vector<Handle<NPC>> Attackers() {
    std::vector<Handle<NPC>> found;
    for (const Handle<NPC>& npc : People().LiveNPCs())
        if (npc && !npc->IsDead() && npc->IsAttacked()) found.push_back(npc);
    const Vec3 player = sequora::PlayerManager::Instance()->Position();
    std::ranges::sort(found, {}, [&](const Handle<NPC>& npc) { return Distance(npc->Owner().Position(), player); });
    return found;
}

/// Shoots down whoever attacks, with the weapon that the game puts in hand, and takes the scanner again.
void Defend(Session& session) {
    bool hasFought = false;
    for (float fought = 0;; fought += ShotPress) {
        const std::vector<Handle<NPC>> attackers = Attackers();
        if (attackers.empty()) break;
        if (fought > DefencePatience) throw Failure("{} is never shot down", attackers.front()->Owner().Name());
        hasFought = true;
        CloseInterruptions(session);
        const auto isReady = [] { return CanTap("ShotButton0") || CanTap("ShotButton1"); };
        if (!isReady()) TryToTap(session, "WeaponButton", ShotPress);
        try {
            Face(session, attackers.front()->Owner(), AttackerChest);
        } catch (const Failure&) {
            // Near enough is worth a shot: it comes on while the view turns.
        }
        if (session.WaitUntil(isReady, 1))
            Hold(session, CanTap("ShotButton0") ? "ShotButton0" : "ShotButton1", ShotPress);
    }
    if (!hasFought) return;
    session.Wait(1);
    CloseInterruptions(session);
    TryToTap(session, "ScannerButton", 2);
}

/// Turns the view to the target; one who attacks meanwhile, whose blows shake the view, is shot down first.
void Look(Session& session, Object& target, float height = 0) {
    Defend(session);
    const Handle<Object> aim(target);
    try {
        Face(session, target, height);
    } catch (const Failure&) {
        if (Attackers().empty() || !aim) throw;
        Defend(session);
        Face(session, *aim, height);
    }
}

/// A person in the way may stop the player short; near enough is enough.
void WalkTo(Session& session, std::string_view place) {
    CloseInterruptions(session);
    Defend(session);
    Object& target = Place(place);
    try {
        GoTo(session, target);
    } catch (const Failure&) {
        const auto player = sequora::PlayerManager::Instance();
        const Vec3 offset = target.Position() - player->Position();
        if (glm::length(Vec2(offset.x, offset.z)) > NearEnough) throw;
    }
}

/// Waits as a player does, closing an ad or a hint that comes up meanwhile: the game stands still under an ad, so
/// the time it is up does not count.
bool AwaitClosing(Session& session, const std::function<bool()>& isDone, float seconds) {
    constexpr float Glance = 0.25f;
    for (float waited = 0; !isDone(); waited += Glance) {
        if (CloseInterruptions(session)) continue;
        Defend(session);
        if (waited > seconds) return false;
        session.Wait(Glance);
    }
    return true;
}

/// False if the person is gone on the way: shot down, having turned on the player.
bool AwaitStill(Session& session, const Handle<NPC>& npc, ZoneTypes zone) {
    const bool hasArrived = AwaitClosing(
        session, [&] { return !npc || npc->IsDead() || (npc->Data().Location.Zone == zone && !npc->IsMoving()); },
        WalkPatience);
    if (!hasArrived) throw Failure("{} never arrives", npc->Owner().Name());
    return npc && !npc->IsDead();
}

/// Turns to the person until the button names something to do: a post or another person may be in the way of the
/// chest, or a mark on it, which offers nothing of its own.
bool LookForAction(Session& session, Object& target, std::span<const float> heights = LookingHeights) {
    for (const float height : heights) {
        Look(session, target, height);
        if (session.WaitUntil([] { return CanTap("InteractionButton") && !TextOf("Action").empty(); }, 0.5f))
            return true;
    }
    return false;
}

/// Turns to the target until the crosshair names it: a neighbour of it may take the look first.
bool LookFor(Session& session, Object& target, std::span<const float> heights, std::string_view name) {
    for (const float height : heights) {
        CloseInterruptions(session);
        Look(session, target, height);
        if (session.WaitUntil([&] { return CanTap("InteractionButton") && TextOf("CursorText") == name; }, 0.5f))
            return true;
    }
    return false;
}

void Approach(Session& session, Object& person) {
    try {
        GoTo(session, person);
    } catch (const Failure&) {
        // Short of them, as a walker must be.
    }
}

bool CanReach(Session& session, const Handle<NPC>& npc) { return LookForAction(session, npc->Owner()); }

/// The panel's buttons, best first, for what the person truly is: a careful player finds it out. A coin puts all
/// three in the order it falls.
std::vector<std::string_view> ChoicesFor(const NPC& npc, Coin* coin) {
    if (coin) {
        std::vector<std::string_view> choices = {"CampButton", "SequoraButton", "EliminationButton"};
        std::ranges::shuffle(choices, *coin);
        return choices;
    }
    // With the camp and the pen full, only elimination is left.
    if (npc.IsHealthy()) return {"CampButton", "SequoraButton", "EliminationButton"};
    if (npc.IsSuspicious()) return {"SequoraButton", "EliminationButton"};
    return {"EliminationButton", "SequoraButton"};
}

bool ShowsAction(std::string_view key) { return CanTap("InteractionButton") && TextOf("Action") == Localize(key); }

bool IsMeasuring() {
    const std::string action = TextOf("Action");
    return action == Localize("Interaction_CheckLungs") || action == Localize("Interaction_MeasureTemperature");
}

/// Away from the hand that holds out a bribe before the chest: the face, a little below and above it, where a mask
/// may take the look, then the shoulders and the belly.
constexpr std::array AwayFromTheHand = {1.6f, 1.5f, 1.7f, 1.4f, 0.95f, 0.85f};

bool IsBribeHeldOut() {
    for (const Handle<sequora::BribeMoneyCollectable>& bribe :
         World::Current().SceneRoot().GetAllInChildren<sequora::BribeMoneyCollectable>())
        if (bribe && bribe->Owner().IsActive() && bribe->IsReadyToCollect()) return true;
    return false;
}

/// Turns to the person until the button offers the decision, or a reading still to finish. A banknote held out at
/// the chest is left alone, and so is the hand that holds it, which may come into the eye's way as the button is
/// tapped: after a game's first, a bribe is paid only for watching an ad.
bool LookForDecision(Session& session, Object& person) {
    for (const float height :
         IsBribeHeldOut() ? std::span<const float>(AwayFromTheHand) : std::span<const float>(LookingHeights)) {
        Look(session, person, height);
        const auto isOffered = [] {
            return CanTap("InteractionButton") &&
                   (TextOf("Action") == Localize("Interaction_Inspection") || IsMeasuring());
        };
        if (session.WaitUntil(isOffered, 0.5f)) return true;
    }
    return false;
}

/// A press held for a reading counts as a press for the decision when the button turns to it before the finger
/// lifts, as it does when the person stirs and the lungs slip from the eye: the panel that opens is closed again.
void CloseDecisionPanel(Session& session) {
    if (!FindShown("SequoraButton")) return;
    session.Wait(PanelLock);
    CloseInterruptions(session);
    if (!TryToTap(session, "InspectionClose", DecisionPatience)) throw Failure("the decision panel cannot be closed");
    if (!session.WaitUntil([] { return !FindShown("SequoraButton"); }, 2)) throw Failure("the decision panel stays");
}

/// A body that lies at the stand, shot there, may come into the eye's way as the button is tapped and be picked up:
/// it is put down again, for the pit later.
void PutDownBody(Session& session) {
    if (!ShowsAction("Interaction_Ungrab")) return;
    Tap(session, "InteractionButton");
    session.Wait(1);
}

/// Looks the person over, opens the decision panel and sends them where they belong.
void Decide(Session& session, const Handle<NPC>& npc, Coin* coin) {
    // A bag on the table, or a word of theirs, may take the first press.
    const auto isPanelOpen = [] { return FindShown("SequoraButton") != nullptr; };
    for (int press = 0; !isPanelOpen(); ++press) {
        // One decided before may turn on the player meanwhile, or this one.
        Defend(session);
        PutDownBody(session);
        if (!npc || npc->IsDead()) return;
        if (press == 3) throw Failure("the decision panel does not open");
        if (!LookForDecision(session, npc->Owner()))
            throw Failure("{} cannot be inspected: in {}{}, at ({:.1f}, {:.1f}), and the player at ({:.1f}, {:.1f})",
                          npc->Owner().Name(), EnumName(npc->Data().Location.Zone),
                          npc->IsMoving()     ? ", walking"
                          : npc->IsAttacked() ? ", attacking"
                                              : "",
                          npc->Owner().Position().x, npc->Owner().Position().z,
                          sequora::PlayerManager::Instance()->Position().x,
                          sequora::PlayerManager::Instance()->Position().z);
        // A thermometer or stethoscope still in hand, its reading not done, offers its own action: the scanner
        // decides.
        if (IsMeasuring()) {
            // A reading begun and left unfinished keeps the tool row shut: it is finished first.
            if (!session.WaitUntil([] { return CanTap("ScannerButton"); }, 0.5f)) {
                Hold(session, "InteractionButton", MeasuringHold);
                CloseDecisionPanel(session);
            }
            TryToTap(session, "ScannerButton", DecisionPatience);
            continue;
        }
        Tap(session, "InteractionButton");
        session.WaitUntil(isPanelOpen, DecisionPatience);
    }
    const std::vector<std::string_view> choices = ChoicesFor(*npc, coin);
    // The panel shows its buttons a moment before it takes presses, and a full zone takes nobody: after a press
    // that led nowhere, the next best choice.
    session.Wait(PanelLock);
    std::size_t next = 0;
    for (float waited = 0; FindShown("SequoraButton"); waited += DecisionGlance) {
        if (waited > DecisionPatience * static_cast<float>(choices.size())) throw Failure("no decision can be made");
        // A hint may come up over the panel, as the bag lands.
        CloseInterruptions(session);
        const std::string_view choice = choices[next++ % choices.size()];
        if (!CanTap(choice)) {
            session.Wait(DecisionGlance);
            continue;
        }
        Tap(session, choice);
        // The panel takes a moment to go.
        session.WaitUntil([] { return !FindShown("SequoraButton"); }, 1);
    }
}

/// Behind a post or another person, a player waits for a better moment; a press that called nobody is tried again.
bool CallBack(Session& session, const Handle<NPC>& npc) {
    for (int press = 0; press < 3; ++press) {
        if (!LookForAction(session, npc->Owner())) return false;
        Tap(session, "InteractionButton");
        if (session.WaitUntil([&] { return npc->Data().Location.Zone == ZoneTypes::Recheck; }, 1)) return true;
    }
    return false;
}

bool IsPenTurned() {
    const std::vector<Handle<NPC>> penned = PeopleIn(ZoneTypes::Sequora);
    return std::ranges::any_of(penned, [](const Handle<NPC>& npc) { return npc->IsZombie(); });
}

void ClearPen(Session& session) {
    CloseInterruptions(session);
    Object& lever = Place("SequoraLever");
    Approach(session, lever);
    for (int attempt = 0; !LookForAction(session, lever, LeverHeights); ++attempt) {
        if (attempt == 1) throw Failure("the lever cannot be pulled");
        // Pressed against the box's side, the eye is too near to look at it: back to the stand, and in again.
        WalkTo(session, "RecheckStand");
        Approach(session, lever);
    }
    Tap(session, "InteractionButton");
    if (!session.WaitUntil([] { return PeopleIn(ZoneTypes::Sequora).empty(); },
                           sequora::SequoraZone::ClearNPCCooldown + 5))
        throw Failure("the pen is not cleared");
}

/// Looks for the spot that offers the action, at one height after another.
bool LookFor(Session& session, Object& target, std::string_view key, std::span<const float> heights) {
    for (const float height : heights) {
        Look(session, target, height);
        if (session.WaitUntil([key] { return ShowsAction(key); }, 0.5f)) return true;
    }
    return false;
}

/// Takes the tool from the row and holds the button on the spot it measures until the reading is in: the spot
/// itself, or the person at one height after another.
void Measure(Session& session, Object& person, std::string_view button, std::string_view action, std::string_view spot,
             std::span<const float> heights) {
    if (!TryToTap(session, button, 1)) return;
    session.Wait(0.3f);
    CloseInterruptions(session);
    bool isFound = false;
    if (Object* point = person.Find(spot)) {
        Look(session, *point);
        isFound = session.WaitUntil([action] { return ShowsAction(action); }, 0.5f);
    }
    if (isFound || LookFor(session, person, action, heights)) Hold(session, "InteractionButton", MeasuringHold);
    CloseDecisionPanel(session);
}

void CollectSeizable(Object& object, std::vector<Handle<sequora::BaggageCollectable>>& found) {
    if (!object.IsActive()) return;
    if (auto* item = object.Get<sequora::BaggageCollectable>();
        item && item->IsReadyToCollect() && item->IsContraband())
        found.emplace_back(*item);
    for (int index = 0; index < object.ChildCount(); ++index) CollectSeizable(object.Child(index), found);
}

/// Opens the bag on the table and seizes its contraband; clean things stay, since seizing them costs.
void SearchBag(Session& session, const Handle<NPC>& npc) {
    if (!npc->Data().Baggage || !npc->Data().Baggage->HasBaggage) return;
    Object& point = Place("BagTable/BagPoint");
    Look(session, point, 0.2f);
    if (!session.WaitUntil([] { return ShowsAction("Interaction_Inspect"); }, BagPatience)) return;
    Tap(session, "InteractionButton");
    session.Wait(BagOpening);
    CloseInterruptions(session);
    std::vector<Handle<sequora::BaggageCollectable>> seizable;
    CollectSeizable(World::Current().SceneRoot(), seizable);
    for (const Handle<sequora::BaggageCollectable>& item : seizable) {
        if (!item || !item->IsReadyToCollect()) continue;
        Look(session, item->Owner(), ItemHeight);
        if (session.WaitUntil([] { return ShowsAction("Interaction_Confiscate"); }, 0.6f))
            Tap(session, "InteractionButton");
        session.Wait(0.3f);
    }
}

/// What a careful player does before deciding, with the tools that are theirs: the temperature, the lungs and the
/// bag. The scanner is in hand again at the end.
void Inspect(Session& session, const Handle<NPC>& npc) {
    const sequora::SaveData& data = sequora::SaveSystem::Data();
    if (!data.Tutorial.IsCompleted) return;
    // The thermometer reads from a step away only.
    if (data.Tools.IsOpen(sequora::ToolTypes::Thermometer)) {
        Approach(session, npc->Owner());
        Measure(session, npc->Owner(), "ThermometerButton", "Interaction_MeasureTemperature",
                "Symptom Suspicious_Temperature 0", ForeheadHeights);
        WalkTo(session, "CheckStand");
    }
    // The lungs lie behind a hand that holds out a bribe, which a held press would take as it comes into the eye's
    // way: they are left unheard.
    if (npc && !npc->IsDead() && data.Tools.IsOpen(sequora::ToolTypes::Stethoscope) && !IsBribeHeldOut())
        Measure(session, npc->Owner(), "StethoscopeButton", "Interaction_CheckLungs", "Lungs Point", LungsHeights);
    TryToTap(session, "ScannerButton", 1);
    if (npc && !npc->IsDead()) SearchBag(session, npc);
}

} // namespace

void Queue(Session& session, bool isInspecting, Coin* coin) {
    for (int person = 0; person < MostPeopleInADay; ++person) {
        CloseInterruptions(session);
        WalkTo(session, "CheckStand");
        if (PeopleIn(ZoneTypes::Check).empty()) {
            if (People().QueueSize() == 0) return;
            if (!AwaitClosing(
                    session, [] { return CanTap("CallNextButton"); }, CallPatience))
                throw Failure("nobody can be called");
            Tap(session, "CallNextButton");
            if (!AwaitClosing(
                    session, [] { return !PeopleIn(ZoneTypes::Check).empty(); }, 5))
                throw Failure("the one called does not come");
        }
        const Handle<NPC> npc = PeopleIn(ZoneTypes::Check).front();
        if (!AwaitStill(session, npc, ZoneTypes::Check)) continue;
        // The one before may be passing the stand on the way to their zone; then the player steps up to them.
        WalkTo(session, "CheckStand");
        if (!CanReach(session, npc)) Approach(session, npc->Owner());
        if (isInspecting) Inspect(session, npc);
        Decide(session, npc, coin);
    }
    throw Failure("the queue never ends");
}

void Rechecks(Session& session, Coin* coin) {
    if (IsPenTurned()) ClearPen(session);
    // Each is called once a morning: one sent back to the pen, by a coin or by a full camp, waits for the next.
    std::vector<Handle<NPC>> called;
    for (int person = 0; person < MostPeopleInADay; ++person) {
        if (const std::vector<Handle<NPC>> out = PeopleIn(ZoneTypes::Recheck); !out.empty()) {
            // Out of the way of the door, to the stand, while they come out.
            WalkTo(session, "RecheckStand");
            if (!AwaitStill(session, out.front(), ZoneTypes::Recheck)) continue;
            Decide(session, out.front(), coin);
            continue;
        }
        // Those still in doubt need another night.
        const std::vector<Handle<NPC>> penned = PeopleIn(ZoneTypes::Sequora);
        const auto known = std::ranges::find_if(penned, [&](const Handle<NPC>& npc) {
            return !npc->IsSuspicious() && std::ranges::find(called, npc) == called.end();
        });
        if (known == penned.end()) return;
        WalkTo(session, "SequoraStand");
        called.push_back(*known);
        CallBack(session, *known);
    }
    throw Failure("the re-checks never end");
}

namespace {

/// What the coming sleep screen will list: the day's rows and the night's before it.
int Booked() {
    const sequora::DayResultsSaveData& rows = sequora::SaveSystem::Data().DayResult;
    int total = 0;
    for (const auto& profit : rows.Profits) total += profit.Amount;
    for (const auto& loss : rows.Losses) total -= loss.Amount;
    return total;
}

int Wallet() { return sequora::SaveSystem::Data().Resources.Money(); }

/// Where a store's shelves are looked at: the middle board, then the top and the bottom.
constexpr std::array StoreHeights = {1.0f, 1.4f, 0.6f};

/// Fills each camp store that the coming night would empty: aid only while someone is sick. Returns what the
/// wallet paid, which books no row.
int FeedCamp(Session& session) {
    const sequora::SaveData& data = sequora::SaveSystem::Data();
    if (!data.Tutorial.IsCompleted || data.Day.Number < sequora::CampZoneSettingsSO::Load().DayToOpenAccessToCamp)
        return 0;
    const std::vector<Handle<NPC>> campers = PeopleIn(ZoneTypes::Camp);
    const bool isAnyoneSick = std::ranges::any_of(campers, [](const Handle<NPC>& npc) {
        return npc->Data().CampState.Condition == sequora::NPCCampConditionTypes::Sick;
    });
    int spent = 0;
    using enum sequora::CampResourceTypes;
    for (const auto [type, store] :
         {std::pair{Food, "CampStoreFood"}, std::pair{Water, "CampStoreWater"}, std::pair{Aid, "CampStoreAid"}}) {
        const int need = type == Aid ? (isAnyoneSick ? 1 : 0) : static_cast<int>(campers.size());
        if (data.Camp.GetResource(type) >= need) continue;
        // In front of its open side: from within the store, its shelves are out of reach of the eye's ray.
        WalkTo(session, fmt::format("{}/CloseUp", store));
        // The camp's hints come up a moment after the player walks in.
        CloseInterruptions(session);
        if (!LookForAction(session, Place(store), StoreHeights)) throw Failure("the {} cannot be used", store);
        Tap(session, "InteractionButton");
        if (!session.WaitUntil([] { return CanTap("CampPanelClose"); }, 2))
            throw Failure("the {} does not open", store);
        session.Wait(0.5f);
        // Money earned meanwhile, at the chamber, must not count: what the shelves gained is what was paid.
        const int stocked = data.Camp.GetResource(type);
        if (CanTap("CampBuyAllButton")) Tap(session, "CampBuyAllButton");
        session.Wait(0.3f);
        spent += (data.Camp.GetResource(type) - stocked) *
                 sequora::CampHouseResourceSettingsSO::Load(type).ResourcePrice.Amount;
        Tap(session, "CampPanelClose");
        if (!session.WaitUntil([] { return !FindShown("CampPanelClose"); }, 2))
            throw Failure("the {} stays open", store);
    }
    return spent;
}

/// Where a body lying on the ground is looked at to be picked up: its back, then a little above and below.
constexpr std::array CorpseHeights = {0.0f, 0.15f, -0.1f, 0.3f};
/// The body falls, the machine runs and pays.
constexpr float DisposalPatience = 15;
constexpr int MostCorpses = 10;
/// Open ground about the post, from which a body near it is in view.
constexpr std::array OpenPlaces = {"CheckStand", "TeleportPoint", "ShopStand", "PitStand", "CampCenter"};
constexpr float StepBackAtLeast = 1;

/// Standing over a body, the eye looks past it: a step back to the open ground nearest to it, such as the check
/// point's stand for a body at the check point.
void StepBack(Session& session, const Object& body) {
    std::string_view nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const std::string_view name : OpenPlaces) {
        const Object* place = FindShown(name);
        const float distance = place ? Distance(Flat(place->Position()), Flat(body.Position())) : 0;
        if (distance >= StepBackAtLeast && distance < nearestDistance) {
            nearest = name;
            nearestDistance = distance;
        }
    }
    if (!nearest.empty()) WalkTo(session, nearest);
}

/// Whether a body lies inside the chamber: no farther from its middle than its doorway is, and a step.
bool IsInChamber(const Object& body) {
    const Object* middle = FindShown("EliminationPoint");
    const Object* door = FindShown("EliminationDoor");
    if (!middle || !door) return false;
    const float doorway = Distance(Flat(door->Position()), Flat(middle->Position()));
    return Distance(Flat(body.Position()), Flat(middle->Position())) < doorway + 0.5f;
}

enum class Disposal { Taken, Missed, Slipped };

/// Picks the body up where it lies, carries it to the pit and lets it fall onto the gates; the machine installed
/// takes it from there. Missed if it fell where the machine does not take it, over the apron's edge; slipped if it
/// caught on something on the way and fell from the hands.
Disposal Dispose(Session& session, const Handle<NPC>& corpse) {
    CloseInterruptions(session);
    Object& back = corpse->MeshHandler().Back();
    const bool isInChamber = IsInChamber(back);
    Approach(session, back);
    if (!LookFor(session, back, "Interaction_Grab", CorpseHeights)) {
        StepBack(session, back);
        Approach(session, back);
        if (!LookFor(session, back, "Interaction_Grab", CorpseHeights))
            throw Failure("the body of {} cannot be picked up", corpse->Owner().Name());
    }
    Tap(session, "InteractionButton");
    session.Wait(1);
    // Out of the chamber from its middle straight through its doorway, facing the way: a body dangling before a
    // player who turns for the yard while still inside catches on the door post.
    if (isInChamber) {
        for (const std::string_view way : {"EliminationPoint", "EliminationDoor", "CheckStand"}) {
            Look(session, Place(way), 1);
            WalkTo(session, way);
        }
    }
    // Around the check point's booth, past the shop, to the pit's stand and onto its apron.
    WalkTo(session, "TeleportPoint");
    WalkTo(session, "ShopStand");
    WalkTo(session, "PitStand");
    CloseInterruptions(session);
    Approach(session, Place("Pit"));
    Look(session, Place("Pit"));
    session.Wait(0.5f);
    if (!ShowsAction("Interaction_Ungrab")) return Disposal::Slipped;
    // The run ends when the gates have shut again over the empty shaft, and the pit pays.
    const auto paid = [] {
        return std::ranges::count(sequora::SaveSystem::Data().DayResult.Profits, sequora::ProfitTypes::CorpseDestroy,
                                  &sequora::ProfitData::Type);
    };
    const auto before = paid();
    Tap(session, "InteractionButton");
    const bool isTaken = session.WaitUntil([&] { return paid() > before; }, DisposalPatience);
    // Out of the way of the gates, which close again.
    WalkTo(session, "PitStand");
    CloseInterruptions(session);
    return isTaken ? Disposal::Taken : Disposal::Missed;
}

/// The console's desk: its screen, then its top and its foot.
constexpr std::array ConsoleHeights = {1.0f, 1.2f, 0.7f};
/// A store's confirmation comes up at once; a rewarded ad plays for some seconds, with the game standing still.
constexpr float UnlockPatience = 5;

/// Installs the machine at the pit's console, unlocking it first with its buy button: by an ad or at the store.
void InstallMachine(Session& session, sequora::DestroyRagdollMechanismTypes machine) {
    const sequora::DestroyRagdollZoneData& pit = sequora::SaveSystem::Data().DestroyZone;
    const int number = static_cast<int>(machine);
    if (pit.IsOpen(number) && pit.ChoosenModel == number) return;
    WalkTo(session, "PitStand");
    CloseInterruptions(session);
    Object& console = Place("DestroyRagdollZone/Console");
    if (!LookForAction(session, console, ConsoleHeights) || !ShowsAction("Interaction_UpgradeDestroyZone"))
        throw Failure("the pit's console cannot be used");
    // While a machine is at work, the console refuses.
    const bool isOpen = AwaitClosing(
        session,
        [&] {
            if (CanTap("DestroyZoneClose")) return true;
            TryToTap(session, "InteractionButton");
            return session.WaitUntil([] { return CanTap("DestroyZoneClose"); }, 1);
        },
        DisposalPatience);
    if (!isOpen) throw Failure("the pit's console does not open");
    const std::string row = fmt::format("Machine{}", number);
    Tap(session, row);
    if (!pit.IsOpen(number)) {
        const std::string buy = fmt::format("Buy{}", number);
        if (!session.WaitUntil([&] { return CanTap(buy); }, 1))
            throw Failure("the {} cannot be bought", EnumName(machine));
        Tap(session, buy);
        if (session.WaitUntil([] { return CanTap("StoreBuy"); }, UnlockPatience)) Tap(session, "StoreBuy");
        // An ad is watched to its end, when it can be closed.
        if (!AwaitClosing(
                session, [&] { return pit.IsOpen(number); }, UnlockPatience))
            throw Failure("the {} stays locked", EnumName(machine));
    }
    if (pit.ChoosenModel != number) throw Failure("the {} is not installed", EnumName(machine));
    Tap(session, "DestroyZoneClose");
    if (!session.WaitUntil([] { return !FindShown("DestroyZoneClose"); }, 2))
        throw Failure("the pit's console stays open");
    // Leaving the console may bring an ad.
    session.Wait(0.5f);
    CloseInterruptions(session);
}

/// Once the pit is open, takes every body lying about to it, with the machine asked for installed first. The pay
/// books a row of the day's results.
void ClearCorpses(Session& session, std::optional<sequora::DestroyRagdollMechanismTypes> machine = {}) {
    const sequora::SaveData& data = sequora::SaveSystem::Data();
    if (!data.Tutorial.IsCompleted || data.Day.Number < sequora::DestroyNPCZoneSettingsSO::Load().DayToOpenDestroyNPC)
        return;
    if (machine) InstallMachine(session, *machine);
    // A body that fell beside the gates, or from the hands on the way, is picked up again, once.
    std::vector<Handle<NPC>> missed;
    for (int corpse = 0; corpse < MostCorpses; ++corpse) {
        const std::vector<Handle<NPC>> lying = LyingBodies();
        if (lying.empty()) return;
        const Disposal disposal = Dispose(session, lying.front());
        if (disposal == Disposal::Taken) continue;
        if (std::ranges::find(missed, lying.front()) != missed.end()) {
            if (disposal == Disposal::Slipped)
                throw Failure("the body of {} falls from the hands on the way to the pit",
                              lying.front()->Owner().Name());
            throw Failure("the pit does not take the body of {}", lying.front()->Owner().Name());
        }
        missed.push_back(lying.front());
    }
    throw Failure("the bodies never end");
}

/// What a player takes on the way: the tools and the pistol on their days, and the gift under a Christmas tree.
constexpr std::array PickupNames = {"ThermometerPickup", "StethoscopePickup", "SprayPickup",
                                    "SyringePickup",     "PistolPickup",      "TreeGift"};
constexpr std::array PickupHeights = {0.1f, 0.25f, 0.02f};
/// Over the middle of the counter's top.
constexpr std::array CounterHeights = {0.15f, 0.4f, 0.0f};

/// Takes every pickup that lies ready. Returns the money that came with them, which books no row.
int CollectPickups(Session& session) {
    int gained = 0;
    for (const std::string_view name : PickupNames) {
        Object* object = FindShown(name);
        const Handle<sequora::Pickup> pickup = object ? object->Get<sequora::Pickup>() : nullptr;
        if (!pickup || !pickup->IsActive() || !pickup->IsReadyToCollect()) continue;
        WalkTo(session, name);
        if (!LookFor(session, *object, PickupHeights, pickup->GetCollectableName()))
            throw Failure("the {} cannot be taken", name);
        const int wallet = Wallet();
        // A hint that comes up as the player arrives may take the first press.
        for (int press = 0; press < 3 && pickup->IsActive(); ++press) {
            Tap(session, "InteractionButton");
            session.WaitUntil([&] { return !pickup->IsActive(); }, 1);
            CloseInterruptions(session);
        }
        if (pickup->IsActive()) throw Failure("the {} stays", name);
        gained += Wallet() - wallet;
        // A new tool brings its hint.
        session.Wait(0.5f);
        CloseInterruptions(session);
    }
    return gained;
}

/// Once the wallet holds twice its price, upgrades the basic scanner at the tools counter, once a visit. Returns
/// what was paid, which books no row.
int ShopForUpgrades(Session& session) {
    const sequora::SaveData& data = sequora::SaveSystem::Data();
    const sequora::ShopCategoryData& scanners = data.Shop.Scanners;
    if (!data.Tutorial.IsCompleted || scanners.IsModelOnMax(0)) return 0;
    const int level = scanners.GetModelLevel(0);
    const sequora::GoodData& scanner = sequora::GoodsSettings::Load().Get("ScannerBasic");
    if (Wallet() < 2 * sequora::ActualPrice(scanner.Upgrade.GetPriceForLevel(level)).Amount) return 0;
    WalkTo(session, "ShopStand");
    if (!LookFor(session, Place("ToolsShop"), CounterHeights, Localize("Cursor_Shop_Tools")))
        throw Failure("the tools counter cannot be used");
    Tap(session, "InteractionButton");
    if (!session.WaitUntil([] { return CanTap("ShopClose"); }, 2)) throw Failure("the tools shop does not open");
    session.Wait(0.6f);
    const int wallet = Wallet();
    Tap(session, "ScannerBasic/BuyButton");
    const int spent = wallet - Wallet();
    session.Wait(0.3f);
    if (scanners.GetModelLevel(0) != level + 1) throw Failure("the scanner's upgrade was not bought");
    Tap(session, "ShopClose");
    if (!session.WaitUntil([] { return !FindShown("ShopClose"); }, 2)) throw Failure("the tools shop stays open");
    // Leaving may bring an offer or an ad.
    session.Wait(1);
    CloseInterruptions(session);
    return spent;
}

/// From one bedtime to the next, nothing but what the screen lists may move the wallet, as long as nothing is
/// bought: a purchase books no row.
std::string_view Refusal(std::optional<sequora::CantSleepReasonTypes> reason) {
    return reason ? EnumName(*reason) : "it stays dark";
}

/// Who is still on the way, and where.
std::string Walkers() {
    std::string walkers;
    for (const Handle<NPC>& npc : People().LiveNPCs())
        if (npc->IsMoving())
            walkers += fmt::format(", {} walks at {:.1f} {:.1f}", npc->Owner().Name(), npc->Owner().Position().x,
                                   npc->Owner().Position().z);
    return walkers;
}

/// `walletAtLastBedtime` is kept from one night to the next.
void CheckTheBooks(std::optional<int>& walletAtLastBedtime, int wallet, int booked) {
    if (walletAtLastBedtime && wallet - *walletAtLastBedtime != booked)
        throw Failure("the wallet moved {}$ since the last night, but the day booked {}$",
                      wallet - *walletAtLastBedtime, booked);
    walletAtLastBedtime = wallet;
}

/// The wallet, and what the sleep screen listed, as the player lay down: in all, and by the kind of row, losses
/// below zero.
struct Bedtime {
    int Wallet = 0;
    int Booked = 0;
    std::map<std::string, int> Rows;
};

std::map<std::string, int> RowsByKind() {
    const sequora::DayResultsSaveData& rows = sequora::SaveSystem::Data().DayResult;
    std::map<std::string, int> kinds;
    for (const auto& profit : rows.Profits) kinds[std::string(EnumName(profit.Type))] += profit.Amount;
    for (const auto& loss : rows.Losses) kinds[std::string(EnumName(loss.Type))] -= loss.Amount;
    return kinds;
}

Bedtime SleepAndCheck(Session& session, std::optional<int>& walletAtLastBedtime) {
    Bedtime bedtime;
    WalkTo(session, "HutDoor");
    WalkTo(session, "BedStand");
    Look(session, Place("Bed"));
    // People still walking to their places keep the bed dark a while; a player waits for its moon.
    std::optional<sequora::CantSleepReasonTypes> refusal;
    const Subscription refusals =
        sequora::BedStation::OnCantSleep.Subscribe([&](sequora::CantSleepReasonTypes reason) { refusal = reason; });
    for (float waited = 0;; waited += BedGlance) {
        if (waited > WalkPatience)
            throw Failure("the bed does not let the player sleep: {}{}", Refusal(refusal), Walkers());
        // The screen takes the day's rows out of the record as it opens.
        const int wallet = Wallet();
        const int booked = Booked();
        std::map<std::string, int> rows = RowsByKind();
        if (!TryToTap(session, "InteractionButton", 3)) throw Failure("the bed cannot be used");
        if (session.WaitUntil([] { return CanTap("SleepButton"); }, 2)) {
            CheckTheBooks(walletAtLastBedtime, wallet, booked);
            bedtime = {wallet, booked, std::move(rows)};
            Tap(session, "SleepButton");
            break;
        }
        session.Wait(BedGlance);
    }
    // A player who was hurt is offered to wake up healthy for an ad, and wakes up plainly instead.
    const auto wake = [] { return CanTap("WakeButton") ? "WakeButton" : "WakeButtonForRewarded"; };
    if (!session.WaitUntil([&] { return CanTap(wake()); }, 10)) throw Failure("the morning does not come");
    Tap(session, wake());
    // The morning may offer the day's upgrades; buying is the shop's business, so it is closed.
    TryToTap(session, "UpgradePageClose", 2);
    session.Wait(1.5f);
    CloseInterruptions(session);
    return bedtime;
}

const sequora::ShopCategoryData* ModelsOf(const sequora::ShopData& shop, sequora::ShopCategories category) {
    using enum sequora::ShopCategories;
    switch (category) {
    case Scanners: return &shop.Scanners;
    case Thermometers: return &shop.Thermometers;
    case Stethoscopes: return &shop.Stethoscopes;
    case Weapons: return &shop.Weapons;
    default: return nullptr;
    }
}

/// Whether the player has the tool or the weapon of a category's model.
bool IsInHand(const sequora::SaveData& data, sequora::ShopCategories category, int model) {
    using enum sequora::ShopCategories;
    switch (category) {
    case Scanners: return data.Tools.IsOpen(sequora::ToolTypes::Scanner);
    case Thermometers: return data.Tools.IsOpen(sequora::ToolTypes::Thermometer);
    case Stethoscopes: return data.Tools.IsOpen(sequora::ToolTypes::Stethoscope);
    case Weapons: return data.Weapons.IsOpen(static_cast<sequora::WeaponTypes>(model));
    default: return false;
    }
}

/// What the player has that a new game lacks: the tools, the weapons, the goods bought or won, and the camp, the
/// laboratory, the pit and the bags once their days come.
std::set<std::string> WhatIsOpen() {
    const sequora::SaveData& data = sequora::SaveSystem::Data();
    std::set<std::string> open;
    for (const sequora::ToolTypes tool : data.Tools.Tools) open.insert(std::string(EnumName(tool)));
    for (const sequora::WeaponTypes weapon : data.Weapons.Weapons) open.insert(std::string(EnumName(weapon)));
    for (const sequora::GoodData& good : sequora::GoodsSettings::Load().Goods) {
        const sequora::ShopCategoryData* models = ModelsOf(data.Shop, good.Category);
        if (models && !good.OpenFromStart && models->GetIsOpenForModel(good.Good.ModelNumber)) open.insert(good.Id);
    }
    if (!data.Tutorial.IsCompleted) return open;
    const int day = data.Day.Number;
    if (day >= sequora::CampZoneSettingsSO::Load().DayToOpenAccessToCamp) open.insert("Camp");
    if (day >= sequora::LabSettingsSO::Load().DayToOpenAccessToLab) open.insert("Laboratory");
    if (day >= sequora::DestroyNPCZoneSettingsSO::Load().DayToOpenDestroyNPC) open.insert("Pit");
    for (const sequora::DayEventData& unlock : sequora::UnlockDaysSettings::Load().Arrivals())
        if (unlock.Type == sequora::DayEventToOpenTypes::Baggage && day >= unlock.DayNumber) open.insert("Bags");
    return open;
}

/// The cheapest tool or weapon that is new to the player, or the next level of one they have, that the wallet could
/// pay for: a name and a price, or an empty name when none is left to buy.
std::pair<std::string, int> CheapestNew() {
    const sequora::SaveData& data = sequora::SaveSystem::Data();
    std::pair<std::string, int> cheapest{"", std::numeric_limits<int>::max()};
    for (const sequora::GoodData& good : sequora::GoodsSettings::Load().Goods) {
        const sequora::ShopCategoryData* models = ModelsOf(data.Shop, good.Category);
        if (!models) continue;
        const int model = good.Good.ModelNumber;
        const bool isOwned = good.OpenFromStart || models->GetIsOpenForModel(model);
        // The basic models come with their tools, on their days.
        if (good.OpenFromStart && !IsInHand(data, good.Category, model)) continue;
        std::optional<sequora::CurrencyData> price;
        if (isOwned && !models->IsModelOnMax(model))
            price = good.Upgrade.GetPriceForLevel(models->GetModelLevel(model));
        else if (!isOwned && good.Price.Type == sequora::PriceType::GameCurrency)
            price = good.Price.CurrencyPrice;
        if (!price || price->CurrencyType != sequora::ResourceTypes::SoftCurrency) continue;
        const int amount = sequora::ActualPrice(*price).Amount;
        if (amount < cheapest.second) cheapest = {fmt::format("{}{}", good.Id, isOwned ? " upgrade" : ""), amount};
    }
    return cheapest;
}

/// The nightly line that `autoplay days` prints, as one JSON object.
/// What moved the wallet in a day with no row of the day's results.
struct Unbooked {
    int Camp = 0;
    int Found = 0;
    int Shop = 0;
    int Loot = 0;
};

void PrintNight(int day, const Bedtime& bedtime, const Unbooked& unbooked, const std::vector<std::string>& opened) {
    const auto [cheapest, price] = CheapestNew();
    std::vector<std::string> quoted;
    for (const std::string& name : opened) quoted.push_back(fmt::format("\"{}\"", name));
    std::vector<std::string> rows;
    for (const auto& [kind, amount] : bedtime.Rows) rows.push_back(fmt::format("\"{}\": {}", kind, amount));
    fmt::print(
        "{{\"night\": {}, \"wallet\": {}, \"booked\": {}, \"camp\": {}, \"found\": {}, \"shop\": {}, "
        "\"loot\": {}, \"opened\": [{}], \"cheapest\": \"{}\", \"price\": {}, \"affords\": {}, \"rows\": {{{}}}}}\n",
        day, bedtime.Wallet, bedtime.Booked, unbooked.Camp, unbooked.Found, unbooked.Shop, unbooked.Loot,
        fmt::join(quoted, ", "), cheapest, cheapest.empty() ? 0 : price, !cheapest.empty() && bedtime.Wallet >= price,
        fmt::join(rows, ", "));
    std::fflush(stdout);
}

} // namespace

void Sleep(Session& session) {
    std::optional<int> walletAtLastBedtime;
    SleepAndCheck(session, walletAtLastBedtime);
}

void Camp(Session& session) { FeedCamp(session); }

void Corpses(Session& session, std::optional<sequora::DestroyRagdollMechanismTypes> machine) {
    ClearCorpses(session, machine);
}

void Collect(Session& session) { CollectPickups(session); }

void Shop(Session& session) { ShopForUpgrades(session); }

void Days(Session& session, int days, Coin* coin) {
    std::optional<int> walletAtLastBedtime;
    std::set<std::string> wasOpen = WhatIsOpen();
    bool isFreeBribeTaken = sequora::SaveSystem::Data().IsFreeBribeCollected;
    // A level's reward, claimed whenever the level comes, goes straight into the wallet.
    const Subscription levels =
        sequora::LevelUpWindow::OnClaimButtonClick.Subscribe([&](const sequora::PlayerLevelReward& reward) {
            if (walletAtLastBedtime && reward.Type == sequora::PlayerLevelRewardTypes::SoftCurrency)
                *walletAtLastBedtime += reward.Amount;
        });
    // So does the first bribe of a game, which an inspection may take from a hand held out at the chest.
    const Subscription bribes =
        sequora::BribeMoneyCollectable::OnCollectBribe.Subscribe([&](sequora::BribeMoneyCollectable& bribe) {
            if (walletAtLastBedtime && !std::exchange(isFreeBribeTaken, true)) *walletAtLastBedtime += bribe.Amount();
        });
    // So do banknotes, whenever they are taken: the fight's chest throws them, and those left in the arena are taken
    // for the player the next morning.
    const Subscription banknotes = sequora::Collectable::OnCollect.Subscribe([&](sequora::Collectable& taken) {
        if (const auto* money = dynamic_cast<sequora::MoneyCollectable*>(&taken); money && walletAtLastBedtime)
            *walletAtLastBedtime += money->Amount();
    });
    for (int day = 0; day < days; ++day) {
        Rechecks(session, coin);
        // A coin decides in place of what the tools and the bag would tell.
        Queue(session, coin == nullptr, coin);
        const int spent = FeedCamp(session);
        if (walletAtLastBedtime) *walletAtLastBedtime -= spent;
        // Pickups and purchases change the wallet with no row of the day's results.
        const int found = CollectPickups(session);
        const int paid = ShopForUpgrades(session);
        if (walletAtLastBedtime) *walletAtLastBedtime += found - paid;
        // Before the fight, whose launch takes away whatever lies about.
        ClearCorpses(session);
        const int loot = Fight(session);
        // What opened today: what the morning brought, and the pickups taken since.
        const int today = sequora::SaveSystem::Data().Day.Number;
        const std::set<std::string> isOpenAtBedtime = WhatIsOpen();
        const Bedtime bedtime = SleepAndCheck(session, walletAtLastBedtime);
        std::vector<std::string> opened;
        std::ranges::set_difference(isOpenAtBedtime, wasOpen, std::back_inserter(opened));
        wasOpen = isOpenAtBedtime;
        PrintNight(today, bedtime, {spent, found, paid, loot}, opened);
    }
}

} // namespace playtest::autoplay

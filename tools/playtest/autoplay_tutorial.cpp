#include "engine/canvas/rect.h"
#include "engine/core/enum.h"
#include "engine/input/input.h"
#include "foundation/game_controller.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "player/player_manager.h"
#include "playtest/autoplay.h"
#include "playtest/failure.h"
#include "playtest/hands.h"
#include "playtest/interruptions.h"
#include "playtest/observations.h"
#include "playtest/session.h"
#include "playtest/steering.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_widgets.h"
#include "zones/checkpoint/check_zone.h"
#include "zones/sequora/sequora_recheck_zone.h"
#include "zones/sequora/sequora_zone.h"

#include <array>
#include <set>

using namespace engine;
using sequora::NPC;
using sequora::Tutorial;
using sequora::TutorialActionsTypes;
using sequora::TutorialStates;
using sequora::ZoneTypes;

namespace playtest::autoplay {
namespace {

/// A step that the player has done moves on within this; one that waits for people walking takes longer.
constexpr float StepPatience = 25;
constexpr float Glance = 0.5f;
constexpr std::array BodyHeights = {1.15f, 1.45f, 0.95f, 1.3f, 1.6f};
/// Steps that a careful player tries again before giving up.
constexpr int Attempts = 4;
constexpr float NearEnough = 0.8f;

const sequora::TutorialStateSetting& Step() { return Tutorial::Instance()->State(); }
bool IsUnderWay() { return Tutorial::IsUnderWay(); }

Object& Place(std::string_view name) {
    if (Object* place = FindShown(name)) return *place;
    throw Failure("there is no {}", name);
}

/// True once the tutorial has gone past `step`.
bool WaitPast(Session& session, TutorialStates step, float patience = StepPatience) {
    return session.WaitUntil([step] { return !IsUnderWay() || Step().State != step; }, patience);
}

bool TryToFace(Session& session, Object& target, float height = 0) {
    try {
        Face(session, target, height);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

void WalkTo(Session& session, Object& target) {
    try {
        GoTo(session, target);
    } catch (const Failure&) {
        // Short of it, as a walker behind a person may be; the step says whether that is enough.
    }
}

/// Turns to each height of the target until the interaction button offers something.
bool LookForAction(Session& session, Object& target, std::span<const float> heights = BodyHeights) {
    for (const float height : heights) {
        if (!TryToFace(session, target, height)) continue;
        if (session.WaitUntil([] { return CanTap("InteractionButton") && !TextOf("Action").empty(); }, Glance))
            return true;
    }
    return false;
}

bool PressAt(Session& session, Object& target, std::span<const float> heights = BodyHeights) {
    if (!LookForAction(session, target, heights)) return false;
    Tap(session, "InteractionButton");
    return true;
}

bool IsRecheck() {
    return Step().State >= TutorialStates::CallToRecheck_Day1_NPC2 &&
           Step().State <= TutorialStates::ChooseEliminate_Day1_NPC2;
}

NPC* Examined() {
    const auto game = sequora::GameController::Instance();
    if (!game) return nullptr;
    if (IsRecheck()) {
        if (const auto recheck = game->SequoraCheckZone(); recheck && recheck->NPC()) return recheck->NPC().Get();
    }
    return game->CheckZone() ? game->CheckZone()->HeldNPC() : nullptr;
}

Object& Examinee() {
    if (NPC* npc = Examined()) return npc->Owner();
    throw Failure("nobody stands at the stand on step {}", EnumName(Step().State));
}

Object* VolumeFor(TutorialStates step) {
    for (const std::string_view name : {"TutorialToolTableVolume", "TutorialCheckStandVolume", "TutorialBedVolume",
                                        "TutorialShopVolume", "TutorialSequoraVolume"}) {
        Object* volume = FindShown(name);
        const auto* trigger = volume ? volume->Get<sequora::TutorialTrigger>() : nullptr;
        if (trigger && std::ranges::count(trigger->States(), step) > 0) return volume;
    }
    return nullptr;
}

std::string_view ButtonFor(ZoneTypes zone) {
    switch (zone) {
    case ZoneTypes::Camp: return "CampButton";
    case ZoneTypes::Sequora: return "SequoraButton";
    default: return "EliminationButton";
    }
}

void OpenDecisionPanel(Session& session) {
    for (int press = 0; press < Attempts && !FindShown("SequoraButton"); ++press) {
        if (!PressAt(session, Examinee())) continue;
        session.WaitUntil([] { return FindShown("SequoraButton") != nullptr; }, 3);
    }
}

/// To the stand where the examined person comes, unless the player is there already.
void StepUp(Session& session) {
    Object& stand = Place(IsRecheck() ? "RecheckStand" : "CheckStand");
    const Vec3 offset = stand.Position() - sequora::PlayerManager::Instance()->Position();
    if (glm::length(Vec2(offset.x, offset.z)) > NearEnough) WalkTo(session, stand);
}

/// Round the person, to a step behind their back: past their side, since a walker straight at them stops against
/// them, and by the other side if one is in the way.
void Behind(Session& session, NPC& npc) {
    constexpr float Distance = 1.0f;
    constexpr float Aside = 0.75f;
    constexpr float Reach = 0.5f;
    const Object& body = npc.Owner();
    const Vec3 behind = body.Position() - body.Forward() * Distance;
    Object& spot = Object::Create("BehindThem");
    for (const float side : {1.0f, -1.0f}) {
        spot.SetPosition(body.Position() + body.Right() * (Aside * side));
        WalkTo(session, spot);
        spot.SetPosition(behind);
        WalkTo(session, spot);
        const Vec3 offset = behind - sequora::PlayerManager::Instance()->Position();
        if (glm::length(Vec2(offset.x, offset.z)) < Reach) break;
    }
    spot.Destroy();
}

/// To a step out from the mark the way that it faces, at the person's feet: a mark on the side of the neck is seen
/// only from that side.
void InFrontOf(Session& session, const Object& mark) {
    constexpr float Distance = 0.75f;
    // Its +Z runs into the body.
    Vec3 out = -mark.Forward();
    out.y = 0;
    if (glm::length(out) < 0.1f || !Examined()) return;
    Object& spot = Object::Create("FacingTheMark");
    const Vec3 feet = Examined()->Owner().Position();
    spot.SetPosition(Vec3(mark.Position().x, feet.y, mark.Position().z) + glm::normalize(out) * Distance);
    WalkTo(session, spot);
    spot.Destroy();
}

/// Looks the examined person over from every side that the pointer may lead to, until the step has found its mark.
void Search(Session& session, TutorialStates step) {
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds && IsUnderWay() && Step().State == step; ++round) {
        if (Object* target = Step().PointerTarget.Get()) {
            TryToFace(session, *target);
            if (WaitPast(session, step, 4)) return;
            // A mark out of sight from the stand: where it faces, up to it, then round the person to their back.
            if (round == 1) InFrontOf(session, *target);
            if (round == 2) WalkTo(session, *target);
            if (round == 3 && Examined()) Behind(session, *Examined());
            if (round == 4) StepUp(session);
            if (round > 0) {
                TryToFace(session, *target);
                if (WaitPast(session, step, 4)) return;
            }
        }
        // Round the person for a mark on the back or low down.
        if (Object* person = Examined() ? &Examined()->Owner() : nullptr)
            for (const float height : BodyHeights) {
                TryToFace(session, *person, height);
                if (WaitPast(session, step, 1)) return;
            }
    }
}

void Act(Session& session) {
    const TutorialStates step = Step().State;
    switch (Step().WaitingAction) {
    case TutorialActionsTypes::Rotate: {
        const Vec2 from = *ReachablePoint(Place("LookPad"));
        // A firm swipe: a slow drag turns the view but is not yet a turn.
        Swipe(session, from - Vec2(120, 0), from + Vec2(180, 0), 0.2f);
        break;
    }
    case TutorialActionsTypes::Move: {
        // The stick itself takes no touch: the pad around it does, from the stick's middle.
        const Vec2 from = Rect::Of(Place("MovePad/Background")).ScreenArea().Center();
        Input::Current().PressFinger(finger::Moving, from);
        for (int frame = 1; frame <= 30; ++frame) {
            session.Frame();
            Input::Current().MoveFinger(finger::Moving, from + Vec2(0, -8.0f * static_cast<float>(frame)));
        }
        Input::Current().LiftFinger(finger::Moving);
        break;
    }
    case TutorialActionsTypes::Trigger: {
        Object* volume = VolumeFor(step);
        if (!volume) throw Failure("no volume takes step {}", EnumName(step));
        WalkTo(session, *volume);
        break;
    }
    case TutorialActionsTypes::Collect: {
        WalkTo(session, Place("ToolTableStand"));
        for (int slot = 0; slot < 8 && IsUnderWay() && Step().State == step; ++slot) {
            if (PressAt(session, Place(fmt::format("ToolSlot{}", slot)), std::array{0.05f})) WaitPast(session, step, 1);
        }
        break;
    }
    case TutorialActionsTypes::PressNextButton: TryToTap(session, "CallNextButton", 10); break;
    case TutorialActionsTypes::StartCheck:
    case TutorialActionsTypes::WaitCooldown:
    case TutorialActionsTypes::PressWake:
        if (Step().WaitingAction == TutorialActionsTypes::PressWake) TryToTap(session, "WakeButton", 10);
        break;
    case TutorialActionsTypes::FindSymptom:
        StepUp(session);
        Search(session, step);
        break;
    case TutorialActionsTypes::PressSolve:
        StepUp(session);
        OpenDecisionPanel(session);
        break;
    case TutorialActionsTypes::FinishInspection: {
        if (!FindShown("SequoraButton")) StepUp(session);
        OpenDecisionPanel(session);
        const std::string_view button = ButtonFor(Step().TargetInspectionState);
        TryToTap(session, button, 4);
        break;
    }
    case TutorialActionsTypes::EnterSleep:
        WalkTo(session, Place("BedStand"));
        PressAt(session, Place("Bed"), std::array{0.0f, 0.3f});
        break;
    case TutorialActionsTypes::PressSleep: TryToTap(session, "SleepButton", 10); break;
    case TutorialActionsTypes::EnterShop:
        WalkTo(session, Place("ShopStand"));
        PressAt(session, Place("ShopTools"), std::array{0.0f, 0.3f});
        break;
    case TutorialActionsTypes::Upgrade:
        if (TryToTap(session, "ScannerBasic/BuyButton", 3)) break;
        // The counter beside the tools' took the look: out again, and in at the tools'.
        TryToTap(session, "ShopClose", 3);
        session.Wait(1);
        WalkTo(session, Place("ShopStand"));
        PressAt(session, Place("ShopTools"), std::array{0.0f, 0.3f, -0.2f});
        break;
    case TutorialActionsTypes::ExitShop: TryToTap(session, "ShopClose", 5); break;
    case TutorialActionsTypes::CallFromSequora: {
        WalkTo(session, Place("SequoraStand"));
        const auto game = sequora::GameController::Instance();
        NPC* npc = game && game->SequoraZone() ? game->SequoraZone()->GetRandomNPC() : nullptr;
        if (!npc) throw Failure("nobody waits in the Sequora zone");
        // One far along the pen is out of reach from the stand: along the fence towards them, then.
        if (!PressAt(session, npc->Owner())) {
            WalkTo(session, npc->Owner());
            PressAt(session, npc->Owner());
        }
        break;
    }
    case TutorialActionsTypes::EnableUV: TryToTap(session, "UVModeButton", 5); break;
    case TutorialActionsTypes::Sit: TryToTap(session, "CrawlButton", 5); break;
    case TutorialActionsTypes::FinishOkButton: TryToTap(session, "LessonOkButton", 5); break;
    default: throw Failure("step {} waits for nothing a player can do", EnumName(step));
    }
}

/// Saved as the game would save at any moment, and started again.
void Restart(Session& session) {
    sequora::SaveSystem::Instance()->Save(false, false);
    session.Restart();
    session.WaitUntilReady();
    if (!session.WaitUntil([] { return !FindShown("LoadingScreen"); }, 10))
        throw Failure("the game does not start again");
    if (!Tutorial::Instance()) throw Failure("the restarted scene has no tutorial");
}

} // namespace

void TutorialSteps(Session& session, bool isRestartedAtEachStep, std::optional<TutorialStates> until) {
    if (!Tutorial::Instance()) throw Failure("the scene has no tutorial");
    constexpr int MostTries = 8;
    int tries = 0;
    // A restart inside the bed screen or the shop resumes a step earlier; each step is restarted at only once.
    std::set<TutorialStates> restarted;
    for (TutorialStates last = Step().State; IsUnderWay();) {
        CloseInterruptions(session);
        if (Step().State != last) {
            tries = 0;
            if (isRestartedAtEachStep && restarted.insert(Step().State).second) Restart(session);
            if (!IsUnderWay()) break;
        }
        const TutorialStates step = Step().State;
        last = step;
        if (step == until) return;
        if (++tries > MostTries)
            throw Failure("the tutorial is stuck at step {} ({}); the button offers \"{}\"", EnumName(step),
                          EnumName(Step().WaitingAction), FindShown("Action") ? TextOf("Action") : "nothing");
        Act(session);
        WaitPast(session, step, Step().WaitingAction == TutorialActionsTypes::StartCheck ? StepPatience : 3);
    }
}

} // namespace playtest::autoplay

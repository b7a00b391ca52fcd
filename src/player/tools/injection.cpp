/*
 * Carries a needle from the hand into the body of the NPC looked at. TryToUse checks the target,
 * counts the needle as running and starts the Inject routine, which moves it frame by frame in the
 * bone's space, pushes the plunger and hands over to FinishUsing if the body is still there and
 * alive. The needle then returns itself to its pool. The running counts are shared by all needles,
 * so each rise must be matched by one fall.
 */
#include "player/tools/injection.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/render/add_model.h"
#include "engine/scene/pool.h"
#include "engine/scene/tween.h"
#include "foundation/sound/sound_system.h"
#include "npc/appearance/npc_mesh_handler.h"
#include "npc/npc.h"
#include "player/player_manager.h"
#include "player/tools/injection_settings.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace sequora {
namespace {

// Needles in use, indexed by the value of ConsumableTypes, so the kind of a needle must be below
// 3.
std::array<int, 3> running{};

} // namespace

int Injection::Running(ConsumableTypes type) { return running[static_cast<int>(type)]; }

void Injection::SetUpNeedle(Object& object, const InjectionSettings& settings) {
    Object& container = object.AddChild("Container");
    Object& model = container.AddChild("Model");
    AddModel(model, settings.Model);
    _settings = &settings;
    _modelContainer = container;
    _model = model;
    if (Object* plunger = model.Find("Plunger")) {
        _plunger = *plunger;
        _plungerStart = plunger->LocalPosition();
    }
}

void Injection::SetUsing(bool isUsing) {
    // Both the end of Inject and OnDisable clear the flag; this check keeps the second call from
    // lowering the count again.
    if (_isUsing == isUsing) return;
    _isUsing = isUsing;
    running[static_cast<int>(Type())] += isUsing ? 1 : -1;
}

void Injection::Play(const std::string& clip) const {
    if (const auto sound = SoundSystem::Instance()) sound->PlaySound(AudioClip(clip));
}

bool Injection::TryToUse() {
    const auto player = PlayerManager::Instance();
    const Handle<NPC> npc = player ? player->VisionNPC() : nullptr;
    if (!npc || IsTreated(*npc) || npc->IsAttacked() || npc->IsDead() || _isUsing) return false;
    SetUsing(true);
    StartRoutine(Inject(npc));
    return true;
}

Routine Injection::Inject(Handle<NPC> npc) {
    PlayerManager& player = *PlayerManager::Instance();
    const Vec3 point = player.VisionPoint();
    const Handle<Object> bone = npc->MeshHandler().GetClosestBone(point);
    // The needle follows the bone without being its child, so that a body taken away does not take it along.
    Object& object = Owner();
    object.Detach();
    // Start and end are stored relative to the bone, so the path bends with the body as it moves.
    const Quat toBone = glm::inverse(bone->Rotation());
    const Vec3 startOffset = toBone * (object.Position() - bone->Position());
    const Quat startTurn = toBone * object.Rotation();
    // The needle ends halfway between the point looked at and the bone: with the point 0.2 from
    // the bone, it stops 0.1 away.
    const Vec3 endOffset = toBone * ((point + bone->Position()) * 0.5f - bone->Position());
    const Quat endTurn = toBone * FromEuler(player.VisionNormal());
    const auto isThere = [&] { return bone && npc.IsSameLife() && !npc->IsDead(); };
    for (float elapsed = 0; elapsed < _settings->MoveToBoneDuration + _settings->InjectionDuration;
         elapsed += Time::Delta()) {
        // The body may have gone or died during the last wait, so this comes before the bone is
        // read.
        if (!isThere()) break;
        const float reach = std::clamp(elapsed / _settings->MoveToBoneDuration, 0.0f, 1.0f);
        const Quat turn = bone->Rotation();
        object.SetPose(bone->Position() + turn * glm::mix(startOffset, endOffset, reach),
                       turn * Slerp(startTurn, endTurn, reach));
        // Negative during the flight, then 0 to 1: with 0.5 seconds to reach the body and 2 to
        // plunge, 1.5 seconds elapsed gives 0.5.
        const float plunge = (elapsed - _settings->MoveToBoneDuration) / _settings->InjectionDuration;
        // True just in the frame where the plunge crosses zero, as one frame earlier it was still
        // negative; so the clip plays once.
        if (plunge >= 0 && plunge - Time::Delta() / _settings->InjectionDuration < 0) Play(_settings->InjectionClip);
        if (_plunger && plunge >= 0)
            _plunger->SetLocalPosition(_plungerStart + Vec3(0, 0, _settings->PlungerTravel * std::min(plunge, 1.0f)));
        co_await NextFrame();
    }
    SetUsing(false);
    // Asked again, since the loop also ends early when the body is lost.
    if (isThere()) FinishUsing(*npc);
    ReturnToPool();
}

void Injection::ReturnToPool() {
    // The same needle may be spawned again, so its plunger is drawn back first.
    if (_plunger) _plunger->SetLocalPosition(_plungerStart);
    tween::Kill(Owner());
    Pool::Release(Owner());
}

void Injection::OnDisable() {
    // Put away in the middle of an injection, it comes back as new.
    SetUsing(false);
}

} // namespace sequora

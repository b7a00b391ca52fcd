/*
 * Opens, holds and closes the speech bubble over an NPC's head. Moments in the NPC's visit ask the
 * shared NPCThoughts for a phrase and hand it to ShowThought, which clears any earlier bubble and
 * starts the ShowBubble routine. That routine counts down the reading time and has FollowPlayer
 * hide, size, place and turn the sign frame by frame. Build must come first, since it fills the
 * handles that the other methods use.
 */
#include "npc/identity/npc_thought.h"

#include "engine//canvas/text.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/scene/world.h"
#include "npc/health/health_status_data.h"
#include "npc/identity/npc_thought_settings.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {
namespace {

NPCThoughts& Thoughts() { return engine::World::Get<NPCThoughts>(); }

/// Metres from the feet to the head's joint of someone of middle height, until the body is known.
constexpr float DefaultHeadHeight = 1.53f;

} // namespace

// Nests three objects so that their changes do not overwrite each other: the head node holds the
// height, the container takes place, scale and turn from FollowPlayer, and Grow takes the opening
// and closing tween.
NPCThought& NPCThought::Build(engine::Object& object) {
    NPCThought& thought = object.Add<NPCThought>();
    thought._settings = &NPCThoughtSO::Load();
    engine::Object& head = object.AddChild("ThoughtOverHead", {0, DefaultHeadHeight, 0});
    engine::Object& container = head.AddChild("Thought", thought._settings->PositionFar);
    thought._thoughtContainer = container;
    engine::Object& grow = container.AddChild("Grow");
    thought._bubble = grow;
    engine::Object& column =
        kit::AddWorldSign(grow, "Bubble", {.Metres = {0.62f, 0.2f}, .UnitsPerMetre = 600, .DrawDistance = 14});
    thought._thoughtText =
        kit::AddLabel(column, "", {.Name = "Phrase", .Box = engine::box::Sized(340, engine::Auto), .Size = 32.0f});
    container.SetActive(false);
    return thought;
}

void NPCThought::Create(float headHeight) {
    StopRoutine();
    _thoughtContainer->Parent()->SetLocalPosition({0, headHeight, 0});
}

bool NPCThought::IsShown() const { return _thoughtContainer->IsActiveSelf(); }

const std::string& NPCThought::Phrase() const { return _thoughtText->GetText(); }

// Kills the tween before zeroing the scale, or a running one could write over it. Scale 0 is also
// where the next opening starts from.
void NPCThought::StopRoutine() {
    _thoughtRoutine.Stop();
    engine::tween::Kill(*_bubble);
    _bubble->SetLocalScale(engine::Vec3(0));
    _thoughtContainer->SetActive(false);
}

void NPCThought::ShowThought(const std::string& text) {
    // The phrase is drawn all the same, so that the memories run on through the tutorial.
    if (text.empty() || Tutorial::IsUnderWay()) return;
    _thoughtText->SetText(text);
    StopRoutine();
    // With the default 0.1 seconds, a size of 30 holds the bubble for 3 seconds, opening included;
    // the closing tween comes on top.
    _thoughtRoutine = StartRoutine(ShowBubble(_settings->ShowDurationPerSymbol * static_cast<float>(text.size())));
    OnSpeak.Raise(*this, text);
}

void NPCThought::OnReachCheckZone(const HealthStatusData& health) {
    // The list must hold a symptom, since the explanation picks one from it.
    if (!health.IsHealthy() && !health.Symptoms.empty() &&
        engine::Random().Value() < _settings->ChanceToExplaneSymptom) {
        ShowThought(Thoughts().GetRandomExplanationThought(health));
        return;
    }
    ShowThought(Thoughts().GetRandomThought(ThoughtFamilies::EnterCheckZone));
}

void NPCThought::OnReachRecheckZone() { ShowThought(Thoughts().GetRandomThought(ThoughtFamilies::EnterRecheckZone)); }

void NPCThought::OnExitCheckZone(ZoneTypes decision) {
    ShowThought(Thoughts().GetRandomExitCheckZoneThought(decision));
}

void NPCThought::AttackPlayer() { ShowThought(Thoughts().GetRandomThought(ThoughtFamilies::AttackPlayer)); }

void NPCThought::FollowPlayer(bool canHide) {
    engine::Object& bubble = *_thoughtContainer;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 eye = camera->Owner().Position();
    const float distance = glm::distance(bubble.Position(), eye);
    const float limit = _settings->DistanceRange.y;
    if (canHide) {
        if (distance > limit) {
            bubble.SetActive(false);
            return;
        }
        bubble.SetActive(true);
        // t is 0 at the limit and 1 at the NPC. With the defaults, 3 metres away gives t = 0.67, a
        // scale of 0.87 and a height of 2.32 over the head's joint.
        const float t = std::clamp(1 - distance / limit, 0.0f, 1.0f);
        const engine::Vec2 scale = _settings->ScaleRange;
        bubble.SetLocalScale(engine::Vec3(scale.x + (scale.y - scale.x) * t));
        bubble.SetLocalPosition(_settings->PositionClose + (_settings->PositionFar - _settings->PositionClose) * t);
    }
    // The sign is read from its -Z side, so it looks away from the camera.
    const engine::Vec3 away = bubble.Position() - eye;
    // Straight above or below the eye there is no direction to turn to, so the last one is kept.
    // An offset along +X gives a yaw of 90 degrees.
    if (std::abs(away.x) + std::abs(away.z) > 1e-4f) bubble.SetEuler({0, glm::degrees(std::atan2(away.x, away.z)), 0});
}

engine::Routine NPCThought::ShowBubble(float seconds) {
    engine::Object& bubble = *_thoughtContainer;
    bubble.SetActive(true);
    engine::tween::Scale(*_bubble, 1, _settings->ScaleDuration);
    for (float timer = seconds; timer > 0; timer -= engine::Time::Delta()) {
        // The time runs on while the player is out of range, so a bubble may reappear partway or
        // not at all.
        FollowPlayer(true);
        co_await engine::NextFrame();
    }
    engine::tween::Scale(*_bubble, 0, _settings->ScaleDuration);
    for (float timer = _settings->ScaleDuration; timer > 0; timer -= engine::Time::Delta()) {
        // Only turns the sign: a bubble hidden by distance stays hidden while it closes.
        FollowPlayer(false);
        co_await engine::NextFrame();
    }
    bubble.SetActive(false);
}

} // namespace sequora

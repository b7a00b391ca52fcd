/*
 * Swings a hit bone out to an offset pose and back again. Hit finds the bone's offsets by name and
 * starts or restarts its entry; LateUpdate then moves the entries on each frame and drops those
 * that are over. An entry runs through two legs of Duration seconds, told apart by IsReturning,
 * and its default pose is both where it starts and where it ends.
 */
#include "npc/appearance/bone_reactions.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

const BoneReactionSettings& BoneReactionSettings::Load() {
    return engine::LoadSettings<BoneReactionSettings>("npc/bone_reactions");
}

void BoneReactionSettings::Check(const engine::JsonIn& in) const {
    // Advance divides by it.
    in.Require(Duration > 0, "Duration", "must be above 0");
    // Staying below 1 keeps the factors in Hit above zero, so a flinch cannot turn the other way.
    // With 0.3 they run from 0.7 to 1.3.
    in.Require(Random >= 0 && Random < 1, "Random", "must lie in 0..1");
}

void BoneReactions::Hit(engine::Object& bone) {
    const auto effect = std::ranges::find(_settings.BoneEffects, bone.Name(), &BossBoneEffectData::Bone);
    if (effect == _settings.BoneEffects.end()) return;
    if (effect->AngleOffset == engine::Vec3(0) && effect->PositionOffset == engine::Vec3(0)) return;
    const float angle = engine::Random().Range(1 - _settings.Random, 1 + _settings.Random);
    const float shift = engine::Random().Range(1 - _settings.Random, 1 + _settings.Random);

    auto active =
        std::ranges::find_if(_activeEffects, [&](const HitBoneEffectData& data) { return data.Bone == &bone; });
    if (active == _activeEffects.end())
        active = _activeEffects.insert(
            _activeEffects.end(),
            {.Bone = bone, .DefaultRotation = bone.LocalRotation(), .DefaultLocalPos = bone.LocalPosition()});
    // From the pose before the first hit, so that blows in a row never drift the bone.
    active->TargetRotation = active->DefaultRotation * engine::FromEuler(effect->AngleOffset * angle);
    active->TargetLocalPos = active->DefaultLocalPos + effect->PositionOffset * shift;
    // The outward leg starts over, even if the bone was already on its way back.
    active->Timer = 0;
    active->IsReturning = false;
}

void BoneReactions::LateUpdate() {
    for (auto effect = _activeEffects.rbegin(); effect != _activeEffects.rend(); ++effect)
        if (!Advance(*effect)) _activeEffects.erase(std::next(effect).base());
}

bool BoneReactions::Advance(HitBoneEffectData& effect) const {
    // The handle is empty once the bone is gone, and the entry goes with it.
    if (!effect.Bone) return false;
    effect.Timer += engine::Time::Delta();
    const float t = std::clamp(effect.Timer / _settings.Duration, 0.0f, 1.0f);
    engine::Object& bone = *effect.Bone;
    const engine::Quat from = effect.IsReturning ? effect.TargetRotation : effect.DefaultRotation;
    const engine::Quat to = effect.IsReturning ? effect.DefaultRotation : effect.TargetRotation;
    const engine::Vec3 start = effect.IsReturning ? effect.TargetLocalPos : effect.DefaultLocalPos;
    const engine::Vec3 end = effect.IsReturning ? effect.DefaultLocalPos : effect.TargetLocalPos;
    bone.SetLocalPose(glm::mix(start, end, t), glm::slerp(from, to, t));
    if (t < 1) return true;
    if (effect.IsReturning) return false;
    // The ends swap for the way back. With a Duration of 0.15 the whole flinch takes about 0.3
    // seconds.
    effect.IsReturning = true;
    effect.Timer = 0;
    return true;
}

} // namespace sequora

#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

namespace engine {
class JsonIn;
}

namespace sequora {

/// How far a hit throws one bone, in its own space.
struct BossBoneEffectData {
    std::string Bone;
    engine::Vec3 AngleOffset{0};
    engine::Vec3 PositionOffset{0};
    ENGINE_FIELDS(Bone, AngleOffset, PositionOffset)
};

struct BoneReactionSettings {
    std::vector<BossBoneEffectData> BoneEffects;
    /// Seconds out, and as many back.
    float Duration = 0.15f;
    /// The share by which a reaction's size may differ from the authored one.
    float Random = 0.3f;
    ENGINE_FIELDS(BoneEffects, Duration, Random)

    /// settings/npc/bone_reactions.json, the people's.
    static const BoneReactionSettings& Load();
    void Check(const engine::JsonIn& in) const;
};

/// Makes the bones of a figure flinch where they are hit, over whatever it is playing.
class BoneReactions final : public engine::Behaviour {
public:
    /// The settings must last as long as the world.
    explicit BoneReactions(const BoneReactionSettings& settings) : _settings(settings) {}

    /// A bone that is still flinching starts again from the pose that it had at the first hit, so it never drifts.
    void Hit(engine::Object& bone);
    /// Leaves every bone as it is, as for a figure that goes limp.
    void Clear() { _activeEffects.clear(); }

private:
    struct HitBoneEffectData {
        engine::Handle<engine::Object> Bone;
        engine::Quat DefaultRotation;
        engine::Quat TargetRotation;
        engine::Vec3 DefaultLocalPos;
        engine::Vec3 TargetLocalPos;
        float Timer = 0;
        bool IsReturning = false;
    };

    void LateUpdate() override;
    /// False once it is over.
    bool Advance(HitBoneEffectData& effect) const;

    const BoneReactionSettings& _settings;
    std::vector<HitBoneEffectData> _activeEffects;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "npc/health/symptom_types.h"
#include "npc/npc_view_save_data.h"

#include <array>
#include <memory>

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace sequora {

class BoneReactions;
class ClothesInteractable;
class NPC;
struct ClothesData;
struct NPCMeshSettingsSO;

/// The body of one NPC: its bones and symptom points, what it wears, the look of its skin and eyes, and its ragdoll.
/// A new body is made for every life; the last one is destroyed with it.
class NPCMeshHandler final : public engine::Behaviour {
public:
    /// Dresses `object` in the body's model, with the civilian's clips.
    static NPCMeshHandler& Build(engine::Object& object, const NPCMeshSettingsSO& settings);

    /// Belongs to `npc` from now on, with nothing on.
    void Create(NPC& npc);
    /// Puts on what the record says, and from now on works on that very record.
    void Load(NPC& npc, std::shared_ptr<NPCViewSaveData> view);
    const std::shared_ptr<NPCViewSaveData>& GetSaveData() const { return _data; }
    /// A slot that the body does not allow, or a number that the list has not, stays empty.
    void SetClothes(const ClothesData& clothes);
    /// Lays a look over the skin, or the eyes, as the texture `property` of their own materials.
    void UpdateSkinMaterial(std::string_view property, const std::string& texture);
    void UpdateEyesMaterial(std::string_view property, const std::string& texture);

    // Hits

    /// Goes limp, and throws off whatever it wears.
    void EnableRagdoll();
    /// Freezes as it lies.
    void DisableRagdoll();
    /// Pushes the whole body, and the bone that was hit once more.
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse);
    /// Frees the skeleton from the NPC's object, to be carried.
    void OnGrab(float dragFactor);
    /// Rouses every part that has come to rest, so that it falls once its support goes.
    void WakeRagdoll();
    /// Multiplies the drag; the inverse factor undoes it.
    void SetDragToRagdoll(float factor);
    /// The hit bone flinches and swings back, over whatever is playing.
    void OnDamage(engine::Collider& collider);
    bool IsHeadShot(const engine::Collider& collider) const;
    float GetBoneDamage(std::string_view boneName) const;
    bool IsRagdollEnabled() const { return _isRagdollEnabled; }
    /// A burning hit sets the body alight from the hips: one fire at a time, which dies down once the ragdoll is
    /// frozen again.
    void ShowDamageFX(const engine::Template<engine::ParticleSystem>& effect);
    bool HasDamageFX() const { return _hasDamageActive; }

    // Parts

    const NPCMeshSettingsSO& Settings() const { return *_settings; }
    engine::Animator& Animator() const { return *_animator; }
    engine::Object& Root() const { return Bone("root"); }
    engine::Object& Neck() const { return Bone("neck03"); }
    engine::Object& Head() const { return Bone("head"); }
    engine::Object& Back() const { return Bone("spine04"); }
    engine::Object& BribeLeftArm() const { return Bone("wrist.L"); }
    /// Any bone or point of the skeleton.
    engine::Object& Bone(std::string_view name) const { return Owner().Require(name); }
    /// Of those that have a body; the root if there are none.
    engine::Object& GetClosestBone(engine::Vec3 point) const;
    /// Where a symptom of that kind may sit, in order. Each point faces out of the skin.
    std::vector<engine::Handle<engine::Object>> Points(SymptomTypes kind) const;
    /// What is worn in the slot, if anything.
    engine::Handle<ClothesInteractable> Worn(NPCClothesTypes type) const { return _worn[static_cast<int>(type)]; }

private:
    void OnEnable() override;
    void OnTakeOffClothes(ClothesInteractable& piece);

    NPCClothesData& SlotOf(NPCClothesTypes type) const;
    /// Flattens the hair under a hat (100), or lets it be (0).
    void ChangeHairBlend(float weight);
    bool IsSlotDisabled(NPCClothesTypes type) const;
    void PutOn(NPCClothesTypes type);
    void TellCapsules(NPC& npc);

    const NPCMeshSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<engine::MeshRenderer>> _skin;
    std::vector<engine::Handle<engine::MeshRenderer>> _eyes;
    std::vector<engine::Handle<engine::MeshRenderer>> _hair;
    std::vector<engine::Handle<engine::RigidBody>> _ragdollRb;
    std::vector<engine::Handle<engine::Collider>> _ragdollCol;
    engine::Handle<engine::Collider> _headCollider;
    engine::Handle<BoneReactions> _boneReactions;
    bool _isRagdollEnabled = false;
    engine::Handle<engine::ParticleSystem> _damageFx;
    bool _hasDamageActive = false;

    std::shared_ptr<NPCViewSaveData> _data = std::make_shared<NPCViewSaveData>();
    /// By NPCClothesTypes.
    std::array<engine::Handle<ClothesInteractable>, 3> _worn;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/template.h"
#include "npc/health/symptom_types.h"
#include "npc/npc_view_save_data.h"

#include <array>

namespace engine {
class Animator;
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
class NPCMeshHandler final : public engine::Behaviour {
public:
    static NPCMeshHandler& Build(engine::Object& object, NPC& npc, const NPCMeshSettingsSO& settings);

    // Look

    /// Puts on what the record says, and from now on works on that very record.
    void Load(std::shared_ptr<NPCViewSaveData> view);
    const std::shared_ptr<NPCViewSaveData>& GetSaveData() const { return _data; }
    void SetClothes(const ClothesData& clothes);
    void UpdateSkinMaterial(std::string_view property, std::string_view texture);
    void UpdateEyesMaterial(std::string_view property, std::string_view texture);

    // Hits

    /// Goes limp, and throws off whatever it wears.
    void EnableRagdoll();
    /// Freezes as it lies, and puts out any damage effect.
    void DisableRagdoll();
    /// Pushes the whole body, and the bone that was hit once more.
    void AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse);
    /// Frees the skeleton from the NPC's object, to be carried.
    void OnGrab(float dragFactor);
    /// Multiplies the drag; the inverse factor undoes it.
    void SetDragToRagdoll(float factor);
    void OnDamage(engine::Collider& collider);
    /// An effect that clings to the body, such as flames. Only one at a time.
    void ShowDamageFX(const engine::Template<engine::ParticleSystem>& effect);
    bool IsHeadShot(const engine::Collider& collider) const;
    float GetBoneDamage(std::string_view boneName) const;

    // Parts

    engine::Animator& Animator() const { return *_animator; }
    engine::Object& Root() const { return *_rootTransform; }
    engine::Object& Neck() const { return Bone("neck03"); }
    engine::Object& Head() const { return Bone("head"); }
    engine::Object& Back() const { return Bone("spine04"); }
    engine::Object& BribeLeftArm() const { return Bone("wrist.L"); }
    /// Any bone or point of the skeleton, such as "Lungs Spawn Point".
    engine::Object& Bone(std::string_view name) const { return _rootTransform->Require(name); }
    /// Of those that have a collider.
    engine::Object& GetClosestBone(engine::Vec3 point) const;
    /// Where a symptom of that kind may sit. Each point faces into the body, and its scale is the mark's size.
    std::vector<engine::Handle<engine::Object>> Points(SymptomTypes kind) const;

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnTakeOffClothes(ClothesInteractable& piece);

    NPCClothesData& SlotOf(NPCClothesTypes type) const;
    void PutOn(NPCClothesTypes type);
    void ChangeHairBlend(float weight);

    const NPCMeshSettingsSO* _settings = nullptr; ///< Lives as long as the world.
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Object> _rootTransform;
    engine::Handle<engine::MeshRenderer> _eyes;
    engine::Handle<engine::MeshRenderer> _skin;
    engine::Handle<engine::MeshRenderer> _hair;
    /// The whole person in one mesh, from afar.
    engine::Handle<engine::MeshRenderer> _skinLOD;
    engine::Handle<BoneReactions> _boneReactions;
    std::vector<engine::Handle<engine::RigidBody>> _ragdollRb;
    float _disableRagdollCooldown = 3;

    std::shared_ptr<NPCViewSaveData> _data = std::make_shared<NPCViewSaveData>();
    /// By NPCClothesTypes.
    std::array<engine::Handle<ClothesInteractable>, 3> _worn;
    engine::Handle<engine::ParticleSystem> _damageFx;
};

} // namespace sequora

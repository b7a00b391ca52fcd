/*
 * Assembles a person's body and switches it between animation and physics. Build comes first and
 * collects the renderers and ragdoll parts that the later calls loop over; Create or Load then
 * ties the body to its NPC and its save record. Clothes live in two places that have to agree: the
 * record says what is worn, and _worn holds the objects in the scene. PutOn fills the second from
 * the first, and OnTakeOffClothes clears both. EnableRagdoll hands the bones to physics, and
 * DisableRagdoll freezes them.
 */
#include "npc/appearance/npc_mesh_handler.h"

#include "engine/animation/animator.h"
#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/add_model.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/scene/pool.h"
#include "npc/appearance/bone_reactions.h"
#include "npc/appearance/npc_mesh_settings.h"
#include "npc/motion/npc_animation_event_handler.h"
#include "npc/npc.h"
#include "npc/npc_damage_settings.h"
#include "npc/npc_scanner_capsule.h"
#include "npc/queue/clothes_data.h"
#include "npc/queue/clothes_generator.h"
#include "player/interaction/clothes_interactable.h"

namespace sequora {
namespace {

constexpr float DefaultDrag = 2;
constexpr std::string_view UnderHatShape = "UnderHat";
constexpr float HairUnderHatBlend = 100;
constexpr float HairBlend = 0;
constexpr float DefaultAngularDrag = 1;
/// A fire put out by freezing the ragdoll goes back to the pool once its last flames have burnt out.
constexpr float DisableRagdollCooldown = 3;

// This array and the two below are indexed by the number of NPCClothesTypes, so a change to that
// enum's order or size has to be made in all three.
constexpr std::array<std::string_view, 3> SlotPoints{"Hat Spawn Point", "Glasses Spawn Point", "Mask Spawn Point"};
constexpr std::array<std::string_view, 3> CursorTexts{"Cursor_Hat", "Cursor_Glasses", "Cursor_Mask"};
/// The box by which a worn piece is looked at, and falls, in the slot point's space.
constexpr std::array<engine::Vec3, 3> PieceSizes{engine::Vec3{0.26f, 0.14f, 0.28f}, engine::Vec3{0.16f, 0.06f, 0.06f},
                                                 engine::Vec3{0.17f, 0.12f, 0.08f}};

/// A body with no model, for tests: the bones that the game looks for where an average person has them, with the
/// baked person's slots and two points of each symptom kind.
void BuildBareSkeleton(engine::Object& body) {
    // Each position is relative to the parent, so heights add up along the chain: the head comes
    // to 0.84 + 0.085 + 0.155 + 0.152 + 0.144 + 0.075 + 0.033 = 1.484.
    engine::Object& root = body.AddChild("root", {0, 0.84f, 0.02f});
    engine::Object& back = root.AddChild("spine04", {0, 0.085f, -0.04f});
    engine::Object& waist = back.AddChild("spine02", {0, 0.155f, 0.034f});
    engine::Object& chest = waist.AddChild("spine01", {0, 0.152f, 0});
    engine::Object& neckBase = chest.AddChild("neck01", {0, 0.144f, -0.01f});
    engine::Object& neck = neckBase.AddChild("neck03", {0, 0.075f, 0.028f});
    engine::Object& head = neck.AddChild("head", {0, 0.033f, 0.013f});
    chest.AddChild("wrist.L", {-0.42f, -0.23f, 0.16f});
    chest.AddChild("Lungs Point", {0, 0, 0.03f});
    head.AddChild(std::string(SlotPoints[0]), {0, 0.16f, -0.01f});
    head.AddChild(std::string(SlotPoints[1]), {0, 0.03f, 0.09f});
    head.AddChild(std::string(SlotPoints[2]), {0, -0.03f, 0.09f});
    // Points searches for this very name pattern, counting from 0, so the two have to change
    // together.
    for (const SymptomTypes kind : engine::EnumValues<SymptomTypes>)
        for (int index = 0; index < 2; ++index)
            head.AddChild(engine::Format("Symptom {0} {1}", kind, index), {0, 0.03f, 0.085f}, {0, 180, 0});
}

} // namespace

NPCMeshHandler& NPCMeshHandler::Build(engine::Object& object, const NPCMeshSettingsSO& settings) {
    if (settings.Model.empty())
        BuildBareSkeleton(object);
    else
        engine::AddModel(object, settings.Model);
    NPCMeshHandler& body = object.Add<NPCMeshHandler>();
    body._settings = &settings;
    body._animator = object.Add<engine::Animator>("civilian");
    NPCAnimationEventHandler::Build(object, *body._animator);
    body._boneReactions = object.Add<BoneReactions>(BoneReactionSettings::Load());
    // The shader decides between skin and eyes, while hair is whatever has the under-hat shape, so
    // one renderer can be in two lists.
    for (const engine::Handle<engine::MeshRenderer>& renderer : object.GetAllInChildren<engine::MeshRenderer>()) {
        const std::string& shader = renderer->SharedMaterial()->Shader;
        if (shader == "skin") body._skin.push_back(renderer);
        if (shader == "eye") body._eyes.push_back(renderer);
        if (renderer->FindBlendShape(UnderHatShape) >= 0) body._hair.push_back(renderer);
    }
    // Without a collider on the head there is no ragdoll. The bare skeleton is such a body: its
    // part lists stay empty, and the loops over them do nothing.
    if (object.Find("head") && object.Require("head").Get<engine::Collider>()) {
        for (const engine::Handle<engine::RigidBody>& bone : engine::AddRagdoll(object)) {
            bone->SetDrag(DefaultDrag);
            bone->SetAngularDrag(DefaultAngularDrag);
            engine::Object& boneObject = bone->Owner();
            boneObject.Add<NPCScannerCapsule>();
            boneObject.SetTag("ScannerCapsule");
            body._ragdollRb.push_back(bone);
            // A bone without a collider still falls and takes impulses, but OnDamage cannot find
            // it.
            if (engine::Collider* collider = boneObject.Get<engine::Collider>())
                body._ragdollCol.emplace_back(*collider);
        }
        body._headCollider = object.Require("head").Get<engine::Collider>();
    }
    return body;
}

void NPCMeshHandler::OnEnable() { Listen(ClothesInteractable::OnTakeOffClothes, &NPCMeshHandler::OnTakeOffClothes); }

void NPCMeshHandler::Create(NPC& npc) {
    _data = std::make_shared<NPCViewSaveData>();
    _data->MeshViewKey = _settings->Key;
    TellCapsules(npc);
    // Leaves the bones kinematic and without gravity, so that the animator poses them until
    // EnableRagdoll.
    DisableRagdoll();
}

void NPCMeshHandler::Load(NPC& npc, std::shared_ptr<NPCViewSaveData> view) {
    _data = std::move(view);
    for (const NPCClothesTypes type : engine::EnumValues<NPCClothesTypes>) {
        NPCClothesData& slot = SlotOf(type);
        // An item that is recorded but not worn stays in the record untouched.
        if (!slot.HasItem() || !slot.IsWeared) continue;
        // A piece that the content no longer has, or that this body may not wear, is gone.
        if (IsSlotDisabled(type) || ClothesGeneratorSO::Load().ClothesList.Piece(type, slot.Number).empty())
            slot.TakeOff();
        else
            PutOn(type);
    }
    TellCapsules(npc);
    DisableRagdoll();
}

void NPCMeshHandler::TellCapsules(NPC& npc) {
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb)
        if (NPCScannerCapsule* capsule = bone->Owner().Get<NPCScannerCapsule>()) capsule->SetNPC(npc);
}

// Const, yet the slot it returns can be written: the constness covers the pointer and not the
// record behind it.
NPCClothesData& NPCMeshHandler::SlotOf(NPCClothesTypes type) const {
    switch (type) {
    case NPCClothesTypes::Hat: return _data->Hat;
    case NPCClothesTypes::Glasses: return _data->Glasses;
    case NPCClothesTypes::Mask: return _data->Mask;
    }
    return _data->Hat;
}

bool NPCMeshHandler::IsSlotDisabled(NPCClothesTypes type) const {
    switch (type) {
    case NPCClothesTypes::Hat: return _settings->HatDisabled;
    case NPCClothesTypes::Glasses: return _settings->GlassesDisabled;
    case NPCClothesTypes::Mask: return _settings->MaskDisabled;
    }
    // A value outside the cases counts as disabled, so neither Load nor SetClothes puts anything
    // on for it.
    return true;
}

void NPCMeshHandler::SetClothes(const ClothesData& clothes) {
    const std::array numbers{clothes.Hat, clothes.Glasses, clothes.Mask};
    for (const NPCClothesTypes type : engine::EnumValues<NPCClothesTypes>) {
        const int number = numbers[static_cast<int>(type)];
        NPCClothesData& slot = SlotOf(type);
        // The sign is tested before the list is asked. With hat 2, glasses -1 and mask 0, the
        // glasses slot is reset, while hat and mask go on if the body allows them and the list has
        // them; 0 is a number like the others.
        if (number < 0 || IsSlotDisabled(type) || ClothesGeneratorSO::Load().ClothesList.Piece(type, number).empty()) {
            slot = {};
            continue;
        }
        slot = NPCClothesData::Wearing(number);
        PutOn(type);
    }
}

// Reads the number back from the record, so the slot must be filled before the call. The callers
// have also made sure that the list has the piece and that the body may wear it.
void NPCMeshHandler::PutOn(NPCClothesTypes type) {
    const int slot = static_cast<int>(type);
    const std::string& piece = ClothesGeneratorSO::Load().ClothesList.Piece(type, SlotOf(type).Number);
    engine::Object& object = Bone(SlotPoints[slot]).AddChild(std::string(piece));
    engine::AddModelLook(object, "props/" + piece);
    const engine::Vec3 size = PieceSizes[slot];
    // Half the height goes in as the upward offset: 0.07 for a hat 0.14 high.
    _worn[slot] = ClothesInteractable::Build(object, type, std::string(CursorTexts[slot]), size, {0, size.y / 2, 0});
    if (type == NPCClothesTypes::Hat) ChangeHairBlend(HairUnderHatBlend);
}

// The event is shared by the clothes of all people, so each body compares the piece with its own
// and ignores the rest. Clearing the slot in the record keeps Load from putting the piece back on.
void NPCMeshHandler::OnTakeOffClothes(ClothesInteractable& piece) {
    for (const NPCClothesTypes type : engine::EnumValues<NPCClothesTypes>) {
        engine::Handle<ClothesInteractable>& worn = _worn[static_cast<int>(type)];
        if (worn.Get() != &piece) continue;
        worn = {};
        SlotOf(type).TakeOff();
        if (type == NPCClothesTypes::Hat) ChangeHairBlend(HairBlend);
    }
}

void NPCMeshHandler::UpdateSkinMaterial(std::string_view property, const std::string& texture) {
    // Writes to the renderer's own material and not to the shared one that Build reads, so others
    // with the same model keep their look.
    for (const engine::Handle<engine::MeshRenderer>& skin : _skin)
        skin->OwnMaterial().SetTexture(property, engine::Texture::Load(texture));
}

void NPCMeshHandler::UpdateEyesMaterial(std::string_view property, const std::string& texture) {
    for (const engine::Handle<engine::MeshRenderer>& eyes : _eyes)
        eyes->OwnMaterial().SetTexture(property, engine::Texture::Load(texture));
}

void NPCMeshHandler::ChangeHairBlend(float weight) {
    // The index is a valid one, since Build lists only renderers that have this shape.
    for (const engine::Handle<engine::MeshRenderer>& hair : _hair)
        hair->SetBlendShapeWeight(hair->FindBlendShape(UnderHatShape), weight);
}

void NPCMeshHandler::EnableRagdoll() {
    _isRagdollEnabled = true;
    // A flinch still under way would go on writing poses in LateUpdate to bones that physics now
    // moves. The animator is switched off for the same reason.
    _boneReactions->Clear();
    _animator->SetEnabled(false);
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb) {
        bone->SetKinematic(false);
        bone->SetUseGravity(true);
    }
    for (const engine::Handle<engine::Collider>& collider : _ragdollCol) collider->SetEnabled(true);
    // Works on a copy of the handle, as OnTakeOffClothes empties the one in _worn.
    for (const NPCClothesTypes type : engine::EnumValues<NPCClothesTypes>)
        if (const engine::Handle<ClothesInteractable> worn = _worn[static_cast<int>(type)]) worn->AutoTakeOff();
}

// Does not switch the animator back on, so a body that went limp keeps its pose. It also serves as
// the first setup in Create and Load, where no fire is burning and the second half is skipped.
void NPCMeshHandler::DisableRagdoll() {
    _isRagdollEnabled = false;
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb) {
        // The motion is cleared before the switch, so that no old speed is left over for the next
        // EnableRagdoll. Bones that are already kinematic have none to clear.
        if (!bone->IsKinematic()) {
            bone->SetVelocity({});
            bone->SetAngularVelocity({});
            bone->SetKinematic(true);
        }
        bone->SetUseGravity(false);
    }
    if (!_hasDamageActive) return;
    _hasDamageActive = false;
    // The fire may be gone or back in the pool by now, and must not be released a second time.
    if (!_damageFx || engine::Pool::IsReleased(_damageFx->Owner())) return;
    _damageFx->Stop();
    // The delay comes to 3 * 0.8 = 2.4.
    engine::Pool::Release(_damageFx->Owner(), DisableRagdollCooldown * 0.8f);
}

void NPCMeshHandler::ShowDamageFX(const engine::Template<engine::ParticleSystem>& effect) {
    // The flag falls only in DisableRagdoll, so until then further burning hits are ignored,
    // whatever effect they bring.
    if (_hasDamageActive) return;
    _hasDamageActive = true;
    _damageFx = engine::Pool::Spawn(effect, Root());
}

// With a unit direction and an impulse of 10, each bone gets 10 and the hit one 20. The direction
// is not normalized here, so its length scales the push. A collider without a rigid body adds no
// second push.
void NPCMeshHandler::AddForceToRagdoll(engine::Collider& collider, engine::Vec3 direction, float impulse) {
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb) bone->AddImpulse(direction * impulse);
    if (engine::RigidBody* hit = collider.Body()) hit->AddImpulse(direction * impulse);
}

void NPCMeshHandler::OnGrab(float dragFactor) {
    Root().Detach();
    SetDragToRagdoll(dragFactor);
}

void NPCMeshHandler::WakeRagdoll() {
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb) bone->WakeUp();
}

// Works on the current drag, so factors build up: from 2, a factor of 5 gives 10, and 0.2 brings
// it back to 2. A factor of 0 cannot be undone.
void NPCMeshHandler::SetDragToRagdoll(float factor) {
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb) {
        bone->SetDrag(bone->Drag() * factor);
        bone->SetAngularDrag(bone->AngularDrag() * factor);
    }
}

void NPCMeshHandler::OnDamage(engine::Collider& collider) {
    // Colliders that are not ragdoll parts cause no flinch. A part that passes still needs an
    // entry under its bone's name in the reaction settings.
    if (std::ranges::find(_ragdollCol, engine::Handle<engine::Collider>(collider)) == _ragdollCol.end()) return;
    _boneReactions->Hit(collider.Owner());
}

// Without a ragdoll the head's handle stays empty, so no collider counts as a head shot.
bool NPCMeshHandler::IsHeadShot(const engine::Collider& collider) const { return _headCollider.Get() == &collider; }

float NPCMeshHandler::GetBoneDamage(std::string_view boneName) const {
    return NPCDamageSettingsSO::Load().GetDamage(boneName);
}

engine::Object& NPCMeshHandler::GetClosestBone(engine::Vec3 point) const {
    engine::Object* closest = &Root();
    float best = std::numeric_limits<float>::max();
    for (const engine::Handle<engine::RigidBody>& bone : _ragdollRb) {
        const engine::Vec3 offset = bone->Owner().Position() - point;
        // Squared distances keep the order and spare the root: 3 and 4 compare as 9 and 16. Of two
        // bones equally near, the first in the list wins.
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            closest = &bone->Owner();
        }
    }
    return *closest;
}

std::vector<engine::Handle<engine::Object>> NPCMeshHandler::Points(SymptomTypes kind) const {
    std::vector<engine::Handle<engine::Object>> points;
    // The count so far is the next index to ask for, so the search ends at the first gap: with
    // points 0, 1 and 3, only 0 and 1 are returned.
    while (engine::Object* point = Owner().Find(engine::Format("Symptom {0} {1}", kind, points.size())))
        points.emplace_back(*point);
    return points;
}

} // namespace sequora

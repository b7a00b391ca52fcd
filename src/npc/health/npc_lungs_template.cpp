#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "npc/health/breathe_settings.h"
#include "npc/health/npc_lungs.h"
#include "npc/npc.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {
namespace {

/// The chest, as the stethoscope is put to it.
constexpr Vec3 LookSize{0.3f, 0.3f, 0.24f};

} // namespace

NPCLungs& NPCLungs::Build(Object& object, NPC& npc, const BreatheSettingsSO& settings) {
    // Made inside a living body: wired before it wakes.
    const bool wasActive = object.IsActiveSelf();
    object.SetActive(false);
    Object& model = object.AddChild("Model");
    AddModel(model, "people/lungs");
    auto& lungs = object.Add<NPCLungs>();
    lungs._settings = &settings;
    lungs._npc = npc;
    lungs._model = model;
    if (MeshRenderer* mesh = model.GetInChildren<MeshRenderer>()) {
        lungs._mesh = *mesh;
        // Seen through the chest, and through the clothes over it.
        Material& material = mesh->OwnMaterial();
        material.Blend = BlendMode::Alpha;
        material.Queue = queue::Transparent + 50;
        material.TestsDepth = false;
        lungs._inhaleShape = mesh->FindBlendShape("Inhale");
        lungs._exhaleShape = mesh->FindBlendShape("Exhale");
    }
    lungs._collider = AddLookVolume(object, Layers::Interactable, LookSize);
    lungs._audioSource = object.Add<AudioSource>(AudioSetup{.IsLooping = true, .Range = AudioRange{0.5f, 6}});
    model.SetActive(false);
    object.SetActive(wasActive);
    return lungs;
}

} // namespace sequora

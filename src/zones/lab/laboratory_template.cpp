#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "foundation/layers.h"
#include "zones/lab/lab_settings.h"
#include "zones/lab/laboratory.h"
#include "zones/lab/laboratory_ui.h"

using namespace engine;

namespace sequora {

// The object stands at the laboratory's ceiling lamp, in the middle of the room; the station's capsule is about the
// scientist, who moves between his spots.
Laboratory& Laboratory::Build(Object& object, Parts parts) {
    Laboratory& lab = object.Add<Laboratory>();
    lab._settings = &LabSettingsSO::Load();
    lab._parts = std::move(parts);
    if (lab._parts.Scientist) {
        Object& volume = lab._parts.Scientist->AddChild("LabVolume");
        volume.SetLayer(Layers::MiniGame);
        lab._scientistCollider = volume.Add<CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
        lab._scientistCollider->SetTrigger(true);
        lab._interactionCollider = lab._scientistCollider;
        lab._outline = lab._parts.Scientist->Add<Outline>();
        lab._scientistTypingAudioSource = lab._parts.Scientist->Add<AudioSource>(
            AudioSetup{.Clip = "lab/typing", .IsLooping = true, .Range = AudioRange{1, 8}});
        lab._scientistActiveAudioSource = lab._parts.Scientist->Add<AudioSource>(
            AudioSetup{.Clip = "lab/scientist", .IsLooping = true, .Range = AudioRange{1, 10}});
    }
    lab._miniGameUITemplate = {"LaboratoryUI", LaboratoryUI::Build};
    lab._audioSource =
        object.Add<AudioSource>(AudioSetup{.Clip = "lab/research", .IsLooping = true, .Range = AudioRange{2, 14}});
    lab._labIdleAudioSource = object.Add<AudioSource>(
        AudioSetup{.Clip = "lab/idle", .IsLooping = true, .PlaysOnEnable = true, .Range = AudioRange{2, 12}});
    // From beside the door, over the research table, towards the desk where the scientist works.
    lab.AddCloseUp({1.2f, -0.75f, 1.1f}, {-1.6f, -1.35f, -0.9f}, 58);
    return lab;
}

} // namespace sequora

/*
 * Assembles the table on a given object: model and lid, trigger volume, sound, mist and the
 * warning sign. The parts are stored in the zone's handles, which its routines later use to turn
 * the lid, play effects and show the sign.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "ui/kit/kit.h"
#include "zones/lab/laboratory_bed_ragdoll_zone.h"

using namespace engine;

namespace sequora {

LaboratoryBedRagdollZone& LaboratoryBedRagdollZone::Build(Object& object) {
    LaboratoryBedRagdollZone& bed = object.Add<LaboratoryBedRagdollZone>();
    Object& model = object.AddChild("Model");
    AddModel(model, "props/lab/bed");
    bed._door = model.Require("Lid");
    // The lid starts at the angle from which DestroyProccess begins closing it, so the first run
    // starts without a jump.
    bed._door->SetLocalEuler({0, 0, bed._openRotation});
    // Over the slab, high enough for a body that lies on it.
    BoxCollider& trigger = object.Add<BoxCollider>(Vec3(0.8f, 0.7f, 2.1f), Vec3(0, 1.25f, 0));
    trigger.SetTrigger(true);
    bed._audioSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{1.5f, 14}});
    ParticleLook look = LoadSettings<ParticleLook>("effects/mist");
    look.StartColor = Color::Hex(0xB8E8C8, 0.5f);
    // Same colour as the start with zero opacity, so the mist fades out without changing its tint.
    look.EndColor = Color::Hex(0xB8E8C8, 0);
    look.ConeAngle = 70;
    look.Duration = 1.2f;
    bed._fx = object.AddChild("Fx", {0, 1.0f, 0}, {-90, 0, 0}).Add<ParticleSystem>(look);

    Object& warning = object.AddChild("NotZombieWarning", {0, 2.0f, 0}, {0, 90, 0});
    Object& sign = kit::AddWorldSign(warning, "WarningSign", {.Metres = {1.3f, 0.36f}, .DrawDistance = 12});
    kit::AddIcon(sign, "kit/warning", {.Box = box::Sized(50), .Color = kit::theme::Warning});
    // Left empty here; Start fills in the localized text.
    bed._notZombieWarningText = kit::AddLabel(sign, "", {.Name = "WarningText", .Color = kit::theme::Warning});
    warning.SetActive(false);
    // The handle is to the sign's parent, so switching it hides icon and text together.
    bed._notZombieWarningContainer = warning;
    return bed;
}

} // namespace sequora

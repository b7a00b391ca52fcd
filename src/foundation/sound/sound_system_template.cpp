/*
 * Assembles the sound system on a single object: a plain audio source for the player, two looping
 * sources on child objects, and the clips named by path. Names with several recordings are
 * expanded into their variants, most of them wrapped in a rotation.
 */
#include "engine/audio/audio_source.h"
#include "foundation/sound/sound_system.h"

using namespace engine;

namespace sequora {
namespace {

AudioSource& AddSilentLoop(Object& parent, std::string name, AudioClip clip) {
    auto& loop =
        parent.AddChild(std::move(name)).Add<AudioSource>(AudioSetup{.Clip = std::move(clip), .IsLooping = true});
    // Muted from the moment it is built, so that neither loop is heard until something unmutes it.
    loop.SetMuted(true);
    return loop;
}

ClipRotation RotationOf(std::string_view name) { return ClipRotation(AudioClip::Variants(name)); }

} // namespace

SoundSystem& SoundSystem::Build(Object& object) {
    auto& system = object.Add<SoundSystem>();
    system._playerAudioSource = object.Add<AudioSource>();
    system._symptomFillerSource = AddSilentLoop(object, "SymptomFillerSound", "inspection/looking");
    system._uvLampSource = AddSilentLoop(object, "UVLampSound", "tools/uv_lamp");

    system._speechNext = RotationOf("speech/next");
    system._speechSequora = RotationOf("speech/sequora");
    system._speechCamp = RotationOf("speech/camp");
    system._speechElimination = RotationOf("speech/elimination");
    system._speechComeHere = RotationOf("speech/come_here");
    system._speechConfiscate = RotationOf("speech/confiscate");
    system._takeOffClothes = RotationOf("inspection/take_off");
    // The NPC steps stay a plain list, because NPCFootsteps() hands them out by reference, while
    // the other variant sets become rotations for PlayNext.
    system._npcFootsteps = AudioClip::Variants("steps/npc");

    system._heal = "player/heal";
    system._buySound = "ui/buy";
    system._finishTutorial = "ui/finish_tutorial";
    system._iap = "ui/purchase";
    system._findSuspiciousSymptom = "inspection/found_suspicious";
    system._findDangerSymptom = "inspection/found_danger";
    system._pressNextButton = "inspection/next_button";
    system._enterInspection = "inspection/enter";
    system._sleep = "player/sleep";
    system._wake = "player/wake";
    system._click = "ui/click";
    return system;
}

} // namespace sequora

/*
 * Keeps one looping source and changes only its mute flag, which follows the pause menu and the
 * Sound switch.
 */
#include "foundation/sound/ambient_sound.h"

#include "foundation/settings/settings.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {

AmbientSound& AmbientSound::Build(Object& object, AudioClip clip, std::optional<AudioRange> range, float volume) {
    auto& sound = object.Add<AmbientSound>();
    sound._source = object.Add<AudioSource>(AudioSetup{
        .Clip = std::move(clip), .IsLooping = true, .PlaysOnEnable = true, .Volume = volume, .Range = range});
    return sound;
}

void AmbientSound::OnEnable() {
    FollowSettings();
    Listen(PauseUI::OnEnterPauseUI, [this] { _source->SetMuted(true); });
    Listen(PauseUI::OnExitPauseUI, &AmbientSound::FollowSettings);
}

// Also runs as the pause menu closes, so a switch thrown there takes effect on leaving it.
// Settings must exist by then.
void AmbientSound::FollowSettings() { _source->SetMuted(!Settings::Instance()->Sound()); }

} // namespace sequora

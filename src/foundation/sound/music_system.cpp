/*
 * Plays one looping track and steers its volume and its mute flag separately. A trigger box marks
 * the indoors: the player's entering fades the music down, leaving fades it up again, and the
 * start of a location transfer fades it to silence. Muting leaves the volume alone, so the pause
 * menu and the switches do not disturb the level that the fades set.
 */
#include "foundation/sound/music_system.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/tween.h"
#include "foundation/game_controller.h"
#include "foundation/layers.h"
#include "foundation/settings/settings.h"
#include "player/player_manager.h"
#include "ui/pause/pause_ui.h"

using namespace engine;

namespace sequora {

MusicSystem& MusicSystem::Build(Object& object, Vec3 indoors, Vec3 centre) {
    object.SetLayer(Layers::Trigger);
    object.Add<BoxCollider>(indoors, centre).SetTrigger(true);
    auto& system = object.Add<MusicSystem>();
    // Begins at volume 0, from which Start fades it up to 0.3 within a second.
    system._musicSource = object.Add<AudioSource>(
        AudioSetup{.Clip = "music/post", .IsLooping = true, .PlaysOnEnable = true, .Volume = 0});
    return system;
}

void MusicSystem::OnEnable() {
    Listen(PauseUI::OnEnterPauseUI, [this] { _musicSource->SetMuted(true); });
    Listen(PauseUI::OnExitPauseUI, &MusicSystem::FollowSettings);
    Listen(GameController::OnStartTransferLocation, [this] { FadeTo(0); });
}

void MusicSystem::Start() {
    FollowSettings();
    FadeTo(_outsideVolume);
}

void MusicSystem::OnTriggerEnter(Collider& other) {
    if (PlayerManager::IsPlayer(other)) OnPlayerStartsOpenDoorFromOutside();
}

void MusicSystem::OnTriggerExit(Collider& other) {
    if (PlayerManager::IsPlayer(other)) OnDoorClosedAndPlayerOutside();
}

void MusicSystem::FollowSettings() {
    const Settings& settings = *Settings::Instance();
    _musicSource->SetMuted(!settings.Sound() || !settings.Music());
}

void MusicSystem::FadeTo(float volume) {
    // A fade still running would go on pulling towards its old target, as when the player steps in
    // and out again within a second.
    tween::Kill(*_musicSource);
    tween::Volume(*_musicSource, volume, _changeVolumeDuration).SetEase(Ease::Linear);
}

} // namespace sequora

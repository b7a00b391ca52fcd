#include "zones/checkpoint/next_button.h"

#include "engine/audio/audio_source.h"
#include "engine/render/add_model.h"
#include "engine/render/outline.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "player/interaction/look_volume.h"

using namespace engine;

namespace sequora {

NextButton& NextButton::Build(Object& object) {
    NextButton& button = object.Add<NextButton>();
    Object& model = object.AddChild("Model");
    AddModel(model, "props/zones/call_button");
    button._buttonTransform = model.Require("Button");
    button._activePoint = model.Require("ButtonUp");
    button._inactivePoint = model.Require("ButtonDown");
    // The console's head, from a little above the button down to the top of the post.
    button._collider = AddLookVolume(model, Layers::Interactable, {0.4f, 0.3f, 0.4f}, {0, 1.03f, 0});
    button._outline = model.Add<Outline>();

    // A slow rise of warm motes over the button while it may be pressed.
    ParticleLook glow = LoadSettings<ParticleLook>("effects/sparkles");
    glow.IsLooping = true;
    glow.Duration = 1;
    glow.Burst = 0;
    glow.RatePerSecond = 7;
    glow.MaxParticles = 24;
    glow.Speed = {0.04f, 0.1f};
    glow.Size = {0.02f, 0.04f};
    glow.EndSize = 0.6f;
    glow.Gravity = -0.05f;
    glow.Radius = 0.05f;
    button._activeFx = model.Require("ButtonGlow").Add<ParticleSystem>(glow);

    button._audioSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{1, 15}});
    button._pressClip = AudioClip("checkpoint/call_button");
    return button;
}

} // namespace sequora

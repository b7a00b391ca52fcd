/*
 * Builds the gate's trigger box, sound source and particle burst, then plays the sound and the
 * burst when an NPC's capsule or the player enters the box. Build puts the collider and the
 * behaviour on the same object, which OnTriggerEnter depends on.
 */
#include "zones/checkpoint/entrance_gate.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/layers.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings_data.h"
#include "npc/npc.h"
#include "player/player_manager.h"

using namespace engine;

namespace sequora {

EntranceGate& EntranceGate::Build(Object& object) {
    EntranceGate& gate = object.Add<EntranceGate>();
    // The gate's opening, 2.8 m wide and 3 m high, on the gate's own object: a trigger tells only the behaviours
    // beside it.
    object.SetLayer(Layers::Trigger);
    // The centre is half the height up, so the box spans 0 to 3 m above the gate's origin.
    object.Add<BoxCollider>(Vec3(2.8f, 3, 0.6f), Vec3(0, 1.5f, 0)).SetTrigger(true);
    gate._audioSource = object.Add<AudioSource>(AudioSetup{.Range = AudioRange{3, 25}});
    gate._signalClip = AudioClip("checkpoint/gate");
    // With no steady rate and no play on enable, particles come only from Play, 14 in a burst,
    // just above the box's top edge.
    gate._fx = object.AddChild("GateFx", {0, 3.1f, 0})
                   .Add<ParticleSystem>(ParticleLook{.Duration = 0.3f,
                                                     .PlaysOnEnable = false,
                                                     .RatePerSecond = 0,
                                                     .Burst = 14,
                                                     .Lifetime = {0.4f, 0.7f},
                                                     .Speed = {0.6f, 1.4f},
                                                     .Size = {0.05f, 0.09f},
                                                     .EndSize = 0.2f,
                                                     .StartColor = Color::Hex(0xF2B822),
                                                     .Gravity = 0.3f,
                                                     .Radius = 0.1f,
                                                     .IsAdditive = true});
    return gate;
}

void EntranceGate::OnTriggerEnter(Collider& other) {
    // A person is counted by the one upright capsule, not by each of its bones.
    const bool isPerson = other.Owner().GetLayer() == Layer(Layers::Character) && other.Owner().GetInParents<NPC>();
    // The player is tested separately, because the layer and parent test above accepts NPCs only.
    if (!isPerson && !PlayerManager::IsPlayer(other)) return;
    // The setting is read at each crossing, so a change applies from the next one; the burst plays
    // even with sound off.
    if (SaveSystem::Settings().Sound) _audioSource->PlayOneShot(_signalClip);
    _fx->Play();
}

} // namespace sequora

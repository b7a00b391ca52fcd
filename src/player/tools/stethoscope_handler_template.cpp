/*
 * Assembles a StethoscopeHandler on an object: the camera and models go to SetUp, while the
 * settings, pose, sound and glows are stored in its own fields.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "player/tools/stethoscope_handler.h"

using namespace engine;

namespace sequora {

StethoscopeHandler& StethoscopeHandler::Build(Object& object, Camera& handsCamera, std::vector<Handle<Object>> models,
                                              Object& pose, AudioSource& sound,
                                              std::vector<Handle<ParticleSystem>> effects) {
    auto& handler = object.Add<StethoscopeHandler>();
    handler.SetUp(ToolTypes::Stethoscope, handsCamera, std::move(models));
    handler._settings = &StethoscopeSymptomSettingsSO::Load();
    handler._pose = pose;
    // Read before anything leans the pose in, so this is the position that a lean starts from.
    handler._restPosition = pose.LocalPosition();
    handler._audioSource = sound;
    handler._stethoscopeFx = std::move(effects);
    sound.SetMuted(true);
    return handler;
}

} // namespace sequora

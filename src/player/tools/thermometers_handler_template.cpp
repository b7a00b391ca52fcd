/*
 * Puts a ThermometersHandler on an object and sets its starting state: models hidden through
 * SetUp, effect off and loop muted.
 */
#include "engine/audio/audio_source.h"
#include "player/tools/thermometers_handler.h"

using namespace engine;

namespace sequora {

ThermometersHandler& ThermometersHandler::Build(Object& object, Camera& handsCamera, std::vector<Handle<Object>> models,
                                                Object& pose, Object& fx, AudioSource& sound, AudioSource& done) {
    auto& handler = object.Add<ThermometersHandler>();
    handler.SetUp(ToolTypes::Thermometer, handsCamera, std::move(models));
    handler._settings = &TemperatureSymptomSettingsSO::Load();
    handler._pose = pose;
    // Whatever position `pose` has now counts as its rest, so it must not be raised before Build
    // runs.
    handler._restPosition = pose.LocalPosition();
    handler._thermometerFx = fx;
    fx.SetActive(false);
    handler._audioSource = sound;
    sound.SetMuted(true);
    handler._doneSource = done;
    return handler;
}

} // namespace sequora

/*
 * Builds a thermometer for tests without a scene. The parts are made first and handed to the
 * handler's own build step, which ties them together.
 */
#include "player/tools/thermometer_rig.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "player/tools/thermometers_handler.h"

using namespace engine;

namespace sequora {

ThermometersHandler& BuildThermometer(const std::vector<std::string>& models) {
    Camera& hands = Object::Create("HandsCamera").Add<Camera>();
    Object& pose = hands.Owner().AddChild("Pose");
    std::vector<Handle<Object>> bodies;
    // One body for each name, in the order given, so a model's number is its place in the list.
    // The names stay on the objects, and tests find the bodies by them under the hands camera.
    for (const std::string& model : models) bodies.emplace_back(pose.AddChild(model));
    Object& fx = pose.AddChild("Beam");
    Object& object = Object::Create("Thermometers");
    auto& sound = object.AddChild("Sound").Add<AudioSource>(
        AudioSetup{.Clip = "tools/thermometer", .IsLooping = true, .PlaysOnEnable = true});
    auto& done = object.AddChild("Done").Add<AudioSource>(AudioSetup{.Clip = "tools/reading_done"});
    return ThermometersHandler::Build(object, hands, bodies, pose, fx, sound, done);
}

} // namespace sequora

/*
 * Adds the scanner handler to an object and hands it its models, settings, stencil and lamp sound.
 */
#include "engine/audio/audio_source.h"
#include "player/tools/scanners_handler.h"

using namespace engine;

namespace sequora {

ScannersHandler& ScannersHandler::Build(Object& object, Camera& handsCamera, std::vector<Handle<Object>> models,
                                        Object& stencil, AudioSource& uvSound) {
    auto& handler = object.Add<ScannersHandler>();
    handler.SetUp(ToolTypes::Scanner, handsCamera, std::move(models));
    handler._settings = &ScannerSettings::Load();
    handler._stencilObject = stencil;
    // Hidden here and muted below to match the handler's false flags; OnUVModeStatusChanged
    // ignores a first report of "off".
    stencil.SetActive(false);
    handler._uvSound = uvSound;
    uvSound.SetMuted(true);
    return handler;
}

} // namespace sequora

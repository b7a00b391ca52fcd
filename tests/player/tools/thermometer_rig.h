#pragma once

#include <string>
#include <vector>

namespace sequora {

class ThermometersHandler;

/// A thermometer as the game scene has it: under its own hands camera, with a model of each of `models` on the
/// pose, the beam, the measuring loop and the sound of a reading done.
ThermometersHandler& BuildThermometer(const std::vector<std::string>& models);

} // namespace sequora

#pragma once

namespace engine {
class Object;
}

namespace sequora {

/// How a lamp's on/off switch answers a press: its face punches, the phone ticks and the click sounds.
void PlaySwitchPress(engine::Object& face);

} // namespace sequora

#pragma once

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {
class Text;
}

// Routines that write a changing number into a text.

namespace sequora::VLQLibrary {

/// Counts in the text on `label`, each frame by 1 and a `del`-th of what is left.
engine::Routine ChangeNumberSmooth(engine::Handle<engine::Object> label, float from, float to, int del);

// Countdowns. The last text is that of the last frame with time left.

/// "01:05"; hours are not shown.
engine::Routine TimeToText(engine::Handle<engine::Text> text, float time);
/// In whole seconds.
engine::Routine ReloadingTimer(engine::Handle<engine::Text> text, float time);

} // namespace sequora::VLQLibrary

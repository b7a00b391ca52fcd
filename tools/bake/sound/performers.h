#pragma once

#include "bake/sound/generators.h"

#include <filesystem>

/// The layers that other programs perform. Each works in a scratch folder.
namespace bake::sound {

inline const std::filesystem::path SpeechProgram = "/usr/bin/flite";
inline const std::filesystem::path ScoreProgram = "/usr/bin/fluidsynth";
inline const std::filesystem::path SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// The layer's `text`, spoken, with no silence around it.
Signal Speak(const Note& note, const std::filesystem::path& scratch);
/// The same through a walkie-talkie, with its hiss and the squelch as the key is let go.
Signal SpeakOverRadio(const Note& note, const std::filesystem::path& scratch);
/// The layer's `notes` on one General MIDI instrument, dry.
Signal PlayScore(const Note& note, const std::filesystem::path& scratch);

} // namespace bake::sound

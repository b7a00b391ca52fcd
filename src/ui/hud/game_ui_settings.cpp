/*
 * Loads the HUD's settings and checks that the flash and the shade get values they can be drawn
 * with.
 */
#include "ui/hud/game_ui_settings.h"

#include "engine/storage/settings.h"

#include <algorithm>

namespace sequora {

const GameUISettings& GameUISettings::Load() { return engine::LoadSettings<GameUISettings>("ui/hud"); }

void GameUISettings::Check(const engine::JsonIn& in) const {
    in.Require(DamageImageDuration > 0, "DamageImageDuration", "must be above 0");
    // Two keys make the shortest curve that has a line to follow.
    in.Require(DamageImageAlphaCurve.size() >= 2, "DamageImageAlphaCurve", "needs at least two keys");
    in.Require(std::ranges::all_of(DamageImageAlphaCurve, [](float alpha) { return alpha >= 0 && alpha <= 1; }),
               "DamageImageAlphaCurve", "each key must be within 0..1");
    // Calling back() on an empty vector is undefined, so an empty curve passes here and is left to
    // the size check.
    in.Require(DamageImageAlphaCurve.empty() || DamageImageAlphaCurve.back() == 0, "DamageImageAlphaCurve",
               "must end at 0, or the flash would stay");
    in.Require(HealthImageMaxAlpha >= 0 && HealthImageMaxAlpha <= 1, "HealthImageMaxAlpha", "must be within 0..1");
}

} // namespace sequora

/*
 * Loads the loading bar's settings and checks that its two stages fit together.
 */
#include "ui/loading/init_ui_settings.h"

#include "engine/storage/settings.h"

namespace sequora {

const InitUISettings& InitUISettings::Load() { return engine::LoadSettings<InitUISettings>("ui/loading"); }

void InitUISettings::Check(const engine::JsonIn& in) const {
    in.Require(InitFillTime > 0, "InitFillTime", "must be above 0");
    // Strictly below, so the second stage has some bar left to fill.
    in.Require(InitFillAmount < GameFillAmount, "InitFillAmount", "must be below GameFillAmount");
    in.Require(GameFillAmount <= 1, "GameFillAmount", "must be at most 1");
}

} // namespace sequora

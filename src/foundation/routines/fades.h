#pragma once

#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/routine.h"

// Routines that fade, tint and fill what a canvas shows, on the screen or in the world. A fade changes the alpha
// alone, so a colour that is set meanwhile stays.

namespace sequora::VLQLibrary {

using GroupHandle = engine::Handle<engine::Group>;
using ImageHandle = engine::Handle<engine::Image>;
using TextHandle = engine::Handle<engine::Text>;

// In real time, so they go on while the game is paused

engine::Routine DOFade(GroupHandle panelGroup, float targetAlpha, float time);
/// The same, with a warning if the group is destroyed on the way.
engine::Routine DOFadePanelGroup(GroupHandle panelGroup, float targetAlpha, float time);
engine::Routine DOFadeImage(ImageHandle image, float targetAlpha, float time);

// In game time

engine::Routine ChangeImageAlpha(ImageHandle image, float target, float time);
engine::Routine ChangeImageAlphaDelay(ImageHandle image, float target, float time, float delay);
engine::Routine TextAlphaToValue(TextHandle text, float time, float target);
engine::Routine TextAlphaToValueDelay(TextHandle text, float time, float target, float delay);
engine::Routine ColorToColor(ImageHandle image, engine::Color from, engine::Color to, float time, float delay);
/// It ends early if something else brings the fill to `amount`.
engine::Routine DOFillAmount(ImageHandle image, float amount, float time);

// These only ever lower the alpha

engine::Routine alphaToZero(ImageHandle image, float time);
engine::Routine ImageAlphaToZero(ImageHandle image, float time, float delay);
engine::Routine alphaToZeroRaw(ImageHandle image, float time, float limit);
engine::Routine alphaToZeroSprite(ImageHandle sprite, float time);
engine::Routine TextAlphaToZero(TextHandle text, float time, float delay);

// These only ever raise it

engine::Routine alphaToOneRaw(ImageHandle image, float time);
engine::Routine alphaToOneSprite(ImageHandle sprite, float time);
engine::Routine alphaToFloatSprite(ImageHandle sprite, float dest, float time);
engine::Routine alphaToOneText(TextHandle text, float time);

/// Lowers or raises it, whichever is needed at the first step.
engine::Routine AlphaToValueTextMesh(TextHandle text, float value, float time);

} // namespace sequora::VLQLibrary

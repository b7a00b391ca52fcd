#pragma once

#include "engine/core/color.h"

/// The colours and measures of every panel. Lengths are units of the 1280 x 720 canvas.
namespace sequora::kit::theme {

using engine::Color;

inline constexpr Color Accent = Color::Hex(0xF2B822); ///< Hazard yellow: what can be used.
inline constexpr Color Ink = Color::Hex(0xEEECE2);
inline constexpr Color Muted = Color::Hex(0xA5ABA2);
inline constexpr Color OnAccent = Color::Hex(0x1B1A12);

// Meanings. Each needs an icon or a word beside it.
inline constexpr Color Good = Color::Hex(0x86B85C);
inline constexpr Color Warning = Color::Hex(0xE8923A);
inline constexpr Color Bad = Color::Hex(0xD9563F);
inline constexpr Color Info = Color::Hex(0x6FA8C4);
inline constexpr Color Money = Color::Hex(0xA9CF7E);

// Surfaces, from the back to the front.
inline constexpr Color Shade = Color::Hex(0x07090A, 0.68f);
inline constexpr Color Backdrop = Color::Hex(0x171C1E, 0.96f);
inline constexpr Color Panel = Color::Hex(0x14191B, 0.82f);
inline constexpr Color Well = Color::Hex(0x000000, 0.42f);
inline constexpr Color Card = Color::Hex(0x2A3233, 0.92f);
inline constexpr Color Raised = Color::Hex(0x46514F);
inline constexpr Color Edge = Color::Hex(0xFFFFFF, 0.11f);

inline constexpr float TitleSize = 46;
inline constexpr float HeadingSize = 34;
inline constexpr float BodySize = 24;
inline constexpr float SmallSize = 19;

inline constexpr float Gap = 12;
inline constexpr float Padding = 20;
/// What the HUD keeps clear along the edges of the safe area.
inline constexpr float Margin = 20;
inline constexpr float ButtonHeight = 68;
/// 48 dp on a phone. A smaller button catches touches a little beyond its edge.
inline constexpr float ThumbSize = 84;

} // namespace sequora::kit::theme

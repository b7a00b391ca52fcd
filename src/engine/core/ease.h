#pragma once

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

/// Maps progress 0..1 to eased progress. Every ease is exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float t);

} // namespace engine

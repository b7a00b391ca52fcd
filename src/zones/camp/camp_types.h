#pragma once

namespace sequora {

/// The camp's supplies, each with a store of its own.
enum class CampResourceTypes { Aid, Food, Water };

/// What an occupant does in a living house. The number is the animator's camp pose.
enum class CampLivingHouseAnimationTypes { IdleWall, Cold, SittingOnBed, Squat, Sleep, PushUp };

} // namespace sequora

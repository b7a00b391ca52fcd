#pragma once

#include "economy/shop/shop_types.h"
#include "engine/core/math.h"
#include "npc/npc_navigation_target.h"
#include "player/tools/tool_types.h"
#include "zones/zone_types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace sequora::GlobalFunctions {

/// The queue and the re-check spot both lead to the queue.
NPCNavigationTarget ConvertZoneTarget(ZoneTypes zone);
/// The category sells models of that tool.
bool IsShopCategoryEqualsToolTypes(ShopCategories category, ToolTypes type);

/// The turn from `a` to `b` seen from above, in [0, 360); 0 if either is vertical.
float GetAngleYBetweenVectors(engine::Vec3 a, engine::Vec3 b);
/// The turn from the target's direction to `from` to the target's forward lies within the range, ends included.
bool CheckAngle(const engine::Object& from, const engine::Object& target, engine::Vec2 angleRange);
/// A row of `count` positions centred on 0.
std::vector<float> GetXPositions(int count, float spacing);

/// Up to the next multiple of five, less one; at least 4.
int GetRoundedPrice5Minus1(float price);
/// "01:01:01". Hours take as many digits as they need; a negative time reads as zero.
std::string GetFormattedTimeStringHHMMSS(int seconds);
/// A name for the leaderboard that does not give the id away: "Player #68578".
std::string GetPseudoName(std::string_view userId);
std::uint32_t CRC32(std::string_view text);

void DestroyAllChildren(engine::Object& parent);

} // namespace sequora::GlobalFunctions

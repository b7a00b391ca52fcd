/*
 * Helpers without state of their own for zones, angles, layout, prices and display text.
 * CheckAngle rests on GetAngleYBetweenVectors, and GetPseudoName on CRC32.
 */
#include "foundation/global_functions.h"

#include "engine/core/localization.h"
#include "engine/scene/object.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace sequora::GlobalFunctions {

NPCNavigationTarget ConvertZoneTarget(ZoneTypes zone) {
    switch (zone) {
    case ZoneTypes::Check: return NPCNavigationTarget::CheckZone;
    case ZoneTypes::Camp: return NPCNavigationTarget::Camp;
    case ZoneTypes::Sequora: return NPCNavigationTarget::Sequora;
    case ZoneTypes::Elimination: return NPCNavigationTarget::Elimination;
    default: return NPCNavigationTarget::QueuePoint;
    }
}

bool IsShopCategoryEqualsToolTypes(ShopCategories category, ToolTypes type) {
    switch (type) {
    case ToolTypes::Scanner: return category == ShopCategories::Scanners;
    case ToolTypes::Weapon: return category == ShopCategories::Weapons;
    case ToolTypes::Thermometer: return category == ShopCategories::Thermometers;
    case ToolTypes::Stethoscope: return category == ShopCategories::Stethoscopes;
    default: return false;
    }
}

float GetAngleYBetweenVectors(engine::Vec3 a, engine::Vec3 b) {
    constexpr float FullTurn = 360;
    // Adding a full turn before the remainder makes negative angles positive: -90 becomes 270,
    // while 90 becomes 450 and then 90 again.
    return std::fmod(engine::SignedAngle(engine::Flat(a), engine::Flat(b), engine::axis::Up) + FullTurn, FullTurn);
}

bool CheckAngle(const engine::Object& from, const engine::Object& target, engine::Vec2 angleRange) {
    const float angle = GetAngleYBetweenVectors(from.Position() - target.Position(), target.Forward());
    // The range cannot wrap past 0: from 350 to 10 matches nothing, so x must not exceed y.
    return angleRange.x <= angle && angle <= angleRange.y;
}

std::vector<float> GetXPositions(int count, float spacing) {
    // Three positions with spacing 2 start at -2 and give -2, 0, 2; four start at -3. A count of 0
    // gives an empty list.
    const float first = static_cast<float>(1 - count) * spacing / 2;
    std::vector<float> positions;
    for (int index = 0; index < count; ++index) positions.push_back(first + static_cast<float>(index) * spacing);
    return positions;
}

int GetRoundedPrice5Minus1(float price) {
    constexpr int Step = 5;
    // 12 rounds up to three steps and gives 14; 10 is already a multiple and gives 9. The floor of
    // one step keeps 0 from giving -1.
    return std::max(static_cast<int>(std::ceil(price / Step)), 1) * Step - 1;
}

std::string GetFormattedTimeStringHHMMSS(int seconds) {
    const int total = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string GetPseudoName(std::string_view userId) {
    constexpr std::uint32_t FiveDigits = 100000;
    if (userId.empty()) return "Player ???";
    // The same id gives the same number each time, but two ids can share one. Short remainders are
    // padded: 42 shows as 00042.
    return fmt::format("{} #{:05}", engine::Localize("LeaderBoard_UI_Player_Hash"), CRC32(userId) % FiveDigits);
}

std::uint32_t CRC32(std::string_view text) {
    constexpr std::uint32_t ReflectedPolynomial = 0xEDB88320;
    std::uint32_t remainder = ~0u;
    // The bytes must be unsigned: a negative char would be sign-extended and disturb the upper
    // bits of the remainder.
    for (const unsigned char byte : text) {
        remainder ^= byte;
        // Takes the lowest bit first, mixing in the polynomial when the bit shifted out is 1.
        for (int bit = 0; bit < 8; ++bit) remainder = (remainder >> 1) ^ (remainder & 1 ? ReflectedPolynomial : 0);
    }
    // Undoes the inverted start for empty text, whose checksum is therefore 0.
    return ~remainder;
}

void DestroyAllChildren(engine::Object& parent) {
    // Runs from the last child down, so that removing one does not shift those still to come.
    for (int index = parent.ChildCount() - 1; index >= 0; --index) parent.Child(index).Destroy();
}

} // namespace sequora::GlobalFunctions

#include "npc/baggage/baggage_items_list.h"
#include "support/world_test.h"
#include "zones/lab/lab_settings.h"

namespace sequora {
namespace {

class LabSettings : public WorldTest {};

// What a bag may hold for research, and what the laboratory counts as such, are one list.
TEST_F(LabSettings, TheLaboratoryCountsExactlyTheBagItemsMarkedForIt) {
    std::vector<std::string> marked;
    for (const auto& item : BaggageItemsList::Load().Items)
        if (item.IsLabCollectable) marked.push_back(item.Key);
    std::vector<std::string> counted = LabSettingsSO::Load().BaggageLabCollectables;
    std::ranges::sort(marked);
    std::ranges::sort(counted);
    EXPECT_FALSE(counted.empty());
    EXPECT_EQ(counted, marked);
}

} // namespace
} // namespace sequora

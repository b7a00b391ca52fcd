/*
 * Checks how a spray can spends its charge and draws on the shop's stock. The charge is a fraction
 * in the save record, from 1 for a full can to 0, and the stock is a count beside it. Both are set
 * directly, and running frames between start and stop does the spending.
 */
#include "economy/shop/shop_data.h"
#include "engine/scene/template.h"
#include "foundation/save/save_data.h"
#include "player/tools/spray_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

/// A can alone, with three in stock and a full charge.
class SprayTest : public SaveTest {
protected:
    SprayTest() {
        _can = Instantiate(Template<Spray>{"Spray", Spray::Build});
        Data().Shop.Sprays.Amounts[0] = 3;
        Data().Spray = 1;
        RunFrames();
    }
    static float Speed() { return SprayConsumableSettingsSO::Load().SprayConsumeSpeed; }

    Handle<Spray> _can;
};

TEST_F(SprayTest, ACanLastsItsTimeAndTheNextStartsFull) {
    Recorder<> used(Spray::OnUseSpray);
    _can->StartSpray();
    // The setting is the time a full can lasts, so 0.4 of it takes the charge from 1 to 0.6.
    RunFor(Speed() * 0.4f);
    _can->StopSpray();
    EXPECT_NEAR(Data().Spray, 0.6f, 0.01f) << "the charge waits in the record for the next press";
    RunFor(1);
    EXPECT_NEAR(Data().Spray, 0.6f, 0.01f);
    _can->StartSpray();
    // Spends the remaining 0.6 and 0.05 s more: one can leaves the stock, 3 to 2, and the new one
    // has already lost a little, hence 0.98.
    RunFor(Speed() * 0.6f + 0.05f);
    EXPECT_EQ(used.Count(), 1);
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), 2);
    EXPECT_GT(Data().Spray, 0.98f) << "the next can starts full";
}

TEST_F(SprayTest, TheLastCanStopsTheSprayWhenItRunsDry) {
    Data().Shop.Sprays.Amounts[0] = 1;
    // An empty charge makes the first frames use up the one can left, and with none to follow the
    // spray must stop itself.
    Data().Spray = 0;
    _can->StartSpray();
    RunFrames(2);
    EXPECT_FALSE(_can->IsSpraying());
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), 0);
}

} // namespace
} // namespace sequora

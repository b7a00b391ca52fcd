/*
 * Checks the two resource counters against a live save: amounts change through the save system,
 * frames run, and the shown text, colour and alpha are read back. The fixture writes 250 of the
 * soft currency to the record, builds both counters and only then raises the load, so that they
 * are there to hear it.
 */
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "foundation/save/save_system.h"
#include "player/stations/mini_game.h"
#include "support/save_test.h"
#include "ui/counters/resource_panel.h"
#include "ui/counters/resource_panel_settings.h"
#include "ui/kit/theme.h"

namespace sequora {
namespace {

using namespace engine;

class ResourceCounters : public SaveTest {
protected:
    ResourceCounters() {
        // Only the soft currency gets an entry, so that the first test can see one being added for
        // the hard currency.
        Data().Resources.Resources = {{ResourceTypes::SoftCurrency, 250}};
        money = Instantiate(Template<MoneyResourcePanel>{
            "MoneyCounter", [](Object& object) -> auto& { return MoneyResourcePanel::Build(object, {});
    }});
        hard = Instantiate(Template<HardCurrencyResourcePanel>{
            "HardCurrencyCounter", [](Object& object) -> auto& { return HardCurrencyResourcePanel::Build(object, {});
        } // namespace
        } // namespace sequora
);
RunFrames(1);
PublishSave();
}

static void Change(ResourceTypes kind, int amount) { SaveSystem::Resources().AddCurrency(amount, kind); }
static Color MoneyColor() { return World::Current().FindObject("MoneyAmount")->Get<Text>()->GetColor(); }
float HardAlpha() const { return hard->Owner().Require("HardCurrencyCounter").Get<Group>()->Alpha(); }

Handle<MoneyResourcePanel> money;
Handle<HardCurrencyResourcePanel> hard;
}
;

TEST_F(ResourceCounters, TheMoneyCounterShowsTheLoadedAmountAtOnceAndCountsToEachChange) {
    EXPECT_EQ(money->ShownText(), "250 $");
    EXPECT_EQ(Data().Resources.HardCurrency(), 0) << "a wallet without the hard currency is given an entry of 0";
    EXPECT_TRUE(Data().Resources.Resources.contains(ResourceTypes::HardCurrency));

    Change(ResourceTypes::SoftCurrency, 10);
    RunFor(0.15f);
    // stoi stops at the first character after the number, so a text such as "255 $" reads as 255.
    const int halfway = std::stoi(money->ShownText());
    EXPECT_GT(halfway, 250) << "it counts from what it showed, not from nothing";
    EXPECT_LT(halfway, 260);
    RunFor(0.3f);
    EXPECT_EQ(money->ShownText(), "260 $");
    EXPECT_EQ(money->LastValue(), 260);
}

TEST_F(ResourceCounters, AChangeStraightBackStillEndsOnTheRightAmount) {
    // Money goes from 250 to 300 and back to 250, then from 250 to -1. The way back starts after
    // 0.1 seconds, and the test above finds a count still under way at 0.15.
    for (const auto& [first, second] : {std::pair(50, -50), {-251, 0}}) {
        const int before = Data().Resources.Money();
        Change(ResourceTypes::SoftCurrency, first);
        RunFor(0.1f);
        // The second pair has no way back, so its one count runs to the end.
        if (second != 0) Change(ResourceTypes::SoftCurrency, second);
        RunFor(0.6f);
        const int after = Data().Resources.Money();
        EXPECT_EQ(money->ShownText(), ResourcePanel::FormatAmount(ResourceTypes::SoftCurrency, after))
            << "from " << before << " by " << first << " and " << second;
    }
    EXPECT_EQ(money->ShownText(), "-1 $") << "a change to -1 after a load is a change like any other";
    EXPECT_EQ(MoneyColor(), kit::theme::Bad) << "below nothing the number turns red";
}

TEST_F(ResourceCounters, TheHardCurrencyComesIntoViewOnAChangeAndStaysWhileAShopIsOpen) {
    RunFor(0.3f);
    EXPECT_EQ(HardAlpha(), 0);
    const float showTime = ResourcePanelSettings::Load().HardCurrencyShowTime;

    Change(ResourceTypes::HardCurrency, 5);
    RunFor(0.5f);
    EXPECT_EQ(HardAlpha(), 1);
    EXPECT_EQ(hard->ShownText(), "5");
    // With the 0.5 seconds above, this ends half a second after the show time, which leaves room
    // for the fade.
    RunFor(showTime);
    EXPECT_EQ(HardAlpha(), 0);

    // A change just before a shop opens leaves a hide behind it, which must not close the counter in the shop.
    Change(ResourceTypes::HardCurrency, 1);
    RunFor(0.5f);
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    Change(ResourceTypes::HardCurrency, 1);
    // Long enough for the hides of both changes to fall due while the shop is open.
    RunFor(showTime + 1);
    EXPECT_EQ(HardAlpha(), 1);
    // 5 + 1 + 1: the changes made before and in the shop all count.
    EXPECT_EQ(hard->ShownText(), "7");
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    RunFor(0.3f);
    EXPECT_EQ(HardAlpha(), 0);
}

} // namespace
} // namespace sequora

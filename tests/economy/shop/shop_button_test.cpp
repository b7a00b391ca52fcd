/*
 * Drives the remote shop button and the offer buttons through what decides whether they can be
 * seen: a remotely configured value, the state of the training and an open station panel. The
 * fixture installs a scripted configuration, then the counter and the overlay that the buttons are
 * built on. A test sets the configuration and the save first, calls Build, and lets simulated time
 * pass so that the periodic checks can run.
 */
#include "economy/shop/shop_button.h"
#include "economy/shop/shop_station.h"
#include "economy/shop/shop_ui.h"
#include "engine/canvas/group.h"
#include "engine/scene/template.h"
#include "monetization/monetization_fixture.h"
#include "platform/remote_config.h"
#include "player/stations/mini_game.h"
#include "support/recorder.h"

namespace sequora {
namespace {

using namespace engine;

/// A remote configuration that comes when the test says, with the values it says.
class ScriptedRemoteConfig final : public platform::RemoteConfig {
public:
    bool IsReady() const override { return Ready; }
    std::string GetValue(std::string_view key, std::string_view fallback) const override {
        const auto found = Values.find(std::string(key));
        return found == Values.end() ? std::string(fallback) : found->second;
    }

    // Starts false, so a test that sets nothing sees a configuration that has not arrived yet.
    bool Ready = false;
    std::map<std::string, std::string> Values;
};

class ShopButtonTest : public MonetizationTest {
protected:
    // The configuration goes in before any button exists, because the buttons read it once they
    // run. The counter is what the shop button enters, and the overlay is what the offer buttons
    // open.
    ShopButtonTest() : config(World::Install<platform::RemoteConfig>(std::make_unique<ScriptedRemoteConfig>())) {
        Object& sign = Instantiate(Template<Object>{"Sign", [](Object& object) -> Object& { return object; }});
        station = &Instantiate(Template<ShopStation>{"Counter", [&sign](Object& object) -> ShopStation& {
                                                         return ShopStation::Build(object, ShopTypes::Tools, sign);
                                                     }});
        overlay = &Instantiate(Template<CurrencyShopUI>{"CurrencyShopUI", CurrencyShopUI::Build});
    }

    // Kept out of the constructor so that a test can first script the configuration and the
    // training that the buttons meet in their opening frames.
    void Build() {
        button = &Instantiate(Template<ShopButton>{
            "ShopButton", [this](Object& object) -> ShopButton& { return ShopButton::Build(object, *station); }});
        offers = &Instantiate(Template<ShopOfferButtons>{"ShopOfferButtons", [this](Object& object) -> auto& {
            return ShopOfferButtons::Build(object, *overlay);
    }});
RunFrames();
} // namespace
// The cast holds because the constructor installs exactly this type; installing another one would
// make it undefined.
ScriptedRemoteConfig& Config() { return static_cast<ScriptedRemoteConfig&>(config); }

platform::RemoteConfig& config;
ShopStation* station = nullptr;
CurrencyShopUI* overlay = nullptr;
ShopButton* button = nullptr;
ShopOfferButtons* offers = nullptr;
}; // namespace sequora

TEST_F(ShopButtonTest, TheButtonsShowOnlyForAWholeNonZeroValueReadOnceTheConfigurationIsReady) {
    struct Case {
        std::optional<std::string> Value;
        bool IsShown;
    };
    for (const Case& check : {Case{std::nullopt, false}, Case{"0", false}, Case{"yes", false}, Case{"3", true}}) {
        Config().Ready = true;
        // Without this the absent case would depend on the order of the cases, since a value set
        // by an earlier one would still be there.
        Config().Values.clear();
        if (check.Value) Config().Values["AppleReview"] = *check.Value;
        Build();
        EXPECT_EQ(button->IsShown(), check.IsShown) << check.Value.value_or("absent");
        EXPECT_EQ(offers->IsShown(), check.IsShown) << check.Value.value_or("absent");
        // Both pairs of buttons must be gone before the next pass builds its own, or old ones
        // would go on listening beside the new.
        button->Owner().Destroy();
        offers->Owner().Destroy();
        RunFrames();
    }
}

TEST_F(ShopButtonTest, ALateConfigurationIsReadAtTheNextTenSecondTryAndShownAtTheFollowingCheck) {
    Build();
    EXPECT_FALSE(button->IsShown());
    RunFor(3);
    Config().Ready = true;
    Config().Values["AppleReview"] = "1";
    // About 9.5 s have now passed, just short of the try at ten seconds. The next 2.7 s reach
    // about 12.2 s, which covers both that try and the check after it.
    RunFor(6.5f);
    EXPECT_FALSE(button->IsShown()) << "read before the retry";
    RunFor(2.7f);
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(offers->IsShown());
    // Once shown it stays, and it opens the shop.
    Config().Values["AppleReview"] = "0";
    // Twelve seconds span more than one retry period, so a second reading of the value would have
    // had time to hide the button.
    RunFor(12);
    ASSERT_TRUE(button->IsShown());
    const Recorder entered(ShopStation::OnEnterShop);
    button->OpenShopRemotely();
    EXPECT_EQ(entered.Count(), 1);
}

TEST_F(ShopButtonTest, TheButtonsStayAwayFromTheTrainingsLessonsUntilTheTrainingIsOver) {
    Data().Tutorial.IsCompleted = false;
    Config().Ready = true;
    Config().Values["AppleReview"] = "1";
    Build();
    RunFor(5);
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(button->Owner().Require("ShopButton").IsActive()) << "nothing of it is drawn";
    EXPECT_FALSE(offers->IsShown());
    Data().Tutorial.IsCompleted = true;
    // The buttons are not told that the training ended; they find out at their next periodic
    // check, which falls within this wait.
    RunFor(2.5f);
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(button->Owner().Require("ShopButton").IsActive());
    EXPECT_TRUE(offers->IsShown());
}

TEST_F(ShopButtonTest, TheButtonsStandBackWhileAStationsPanelIsOpen) {
    Config().Ready = true;
    Config().Values["AppleReview"] = "1";
    Build();
    ASSERT_TRUE(button->IsShown());
    for (Object* buttons : {&button->Owner(), &offers->Owner()}) {
        const Group& group = *buttons->Get<Group>();
        MiniGame::OnStartMiniGame.Raise(MiniGames::CampLiving);
        EXPECT_EQ(group.Alpha(), 0);
        // Zero alpha alone would leave an invisible button that still takes presses, so both
        // properties are checked on the way out and on the way back.
        EXPECT_FALSE(group.IsInteractable());
        MiniGame::OnExitMiniGame.Raise(MiniGames::CampLiving);
        EXPECT_EQ(group.Alpha(), 1);
        EXPECT_TRUE(group.IsInteractable());
    }
}

} // namespace
} // namespace sequora

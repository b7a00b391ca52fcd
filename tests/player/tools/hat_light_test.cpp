/*
 * Checks the switch of the cap's lamp: when it is visible, and how a press changes the lamp. The
 * fixture builds a bare light and the switch over it, then marks the tutorial as completed, but
 * leaves the save unpublished so that a test can see the state before loading. Visibility is read
 * from the group's alpha and the lamp's state from its intensity.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/render/light.h"
#include "player/stations/mini_game.h"
#include "player/tools/hat_light_mode_button.h"
#include "support/recorder.h"
#include "support/save_test.h"

namespace sequora {
namespace {

using namespace engine;

/// The cap's lamp and its switch on a game past the tutorial.
class HatLightTest : public SaveTest {
protected:
    HatLightTest() {
        _lamp = Object::Create("HatLamp").Add<Light>(Color::White(), 1.6f, 11, 55);
        Object& ui = Object::Create("HatLightUI");
        // Kept inactive while it is built, so the switch first becomes active with all its parts
        // in place.
        ui.SetActive(false);
        _switch = HatLightModeButton::Build(ui, *_lamp);
        ui.SetActive(true);
        Data().Tutorial.IsCompleted = true;
    }
    float Alpha() const { return _switch->Owner().Find("HatLight")->Get<Group>()->Alpha(); }
    void Click() const { _switch->Owner().Find("HatLightButton")->Get<Button>()->Click(); }

    Handle<Light> _lamp;
    Handle<HatLightModeButton> _switch;
};

TEST_F(HatLightTest, ItShowsOnceLoadedStepsAsideAtAStationAndSwitchesTheLamp) {
    EXPECT_EQ(Alpha(), 0) << "nothing before the game is loaded";
    PublishSave();
    EXPECT_GT(Alpha(), 0);
    EXPECT_TRUE(_switch->IsOn()) << "the lamp starts on";
    EXPECT_FLOAT_EQ(_lamp->Intensity(), 1.6f);
    RunFrames();
    EXPECT_EQ(_switch->Owner().Find("OnOffText")->Get<Text>()->GetText(), Localize("ActivateOnOffButton"));
    EXPECT_EQ(Localize("ActivateOnOffButton"), "On/Off");

    Recorder<bool> switched(HatLightModeButton::OnOnOffStatusChanged);
    Click();
    EXPECT_FALSE(_switch->IsOn());
    // Off means an intensity of zero, and the next press must bring back the 1.6 the lamp was
    // built with.
    EXPECT_EQ(_lamp->Intensity(), 0);
    Click();
    EXPECT_FLOAT_EQ(_lamp->Intensity(), 1.6f);
    EXPECT_EQ(switched.Calls, (std::vector{std::tuple(false), std::tuple(true)}));

    // The station event is raised by hand; no station is built here.
    MiniGame::OnStartMiniGame.Raise(MiniGames::Buy);
    EXPECT_EQ(Alpha(), 0);
    Click();
    EXPECT_TRUE(_switch->IsOn()) << "a hidden switch takes no press";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Buy);
    EXPECT_GT(Alpha(), 0);
}

} // namespace
} // namespace sequora

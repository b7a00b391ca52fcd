/*
 * Works the pause menu as a player would: the pause event opens it, and simulated finger taps
 * press its buttons by name. Opening sets the time scale to 0 and continuing sets it back to 1, so
 * the tests step the menu along while game time stands still. Settings, sounds and saves are real
 * objects, while links and game services are replaced by scripted ones that record what was asked
 * of them. Confirmations go through a shared window that is handed to the menu when it is built.
 */
#include "combat/fight/boss_fight_handler.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "services/play_store_services_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/hud/game_ui.h"
#include "ui/pause/pause_settings.h"
#include "ui/pause/pause_ui.h"
#include "ui/windows/confirmation_window.h"

namespace sequora {
namespace {

using namespace engine;

class PauseMenu : public SaveTest {
protected:
    PauseMenu() {
        Instantiate(Template<SoundSystem>{"SoundSystem", SoundSystem::Build});
        Make<VibrateSystem>();
        ConfirmationWindow& confirmation =
            Instantiate(Template<ConfirmationWindow>{"ConfirmationWindow", ConfirmationWindow::Build});
        // The menu takes the confirmation window at build time, so the window has to exist first.
        // The lambda passes it on, because the template's build function receives just the object.
        menu = Instantiate(Template<PauseUI>{
            "PauseUI", [&confirmation](Object& object) -> PauseUI& { return PauseUI::Build(object, confirmation); }});
        RunFrames(1);
    }
    // The time scale is global and a test may end with the menu open. Without this reset the next
    // test would start with frozen time.
    ~PauseMenu() override { Time::SetScale(1); }

    static Object& Find(std::string_view name) { return *World::Current().FindObject(name); }
    void Tap(std::string_view name) {
        // Layout is brought up to date first, so that a control which has just appeared or moved
        // is hit at its present place. Press and lift fall in separate frames to be seen as two
        // events.
        Rect::LayOutNow();
        const Vec2 point = Rect::Of(Find(name)).ScreenArea().Center();
        Input::Current().PressFinger(0, point);
        RunFrames(1);
        Input::Current().LiftFinger(0);
        RunFrames(1);
    }
    // The menu listens to the event itself, so these tests need no GameUI in the world.
    static void Open() { GameUI::OnPauseClick.Raise(); }

    Handle<PauseUI> menu;
};

TEST_F(PauseMenu, OpenedInTheSceneFirstMomentsItStillAnswersAndContinueStartsTimeAgain) {
    const Recorder<> entered(PauseUI::OnEnterPauseUI);
    const Recorder<> exited(PauseUI::OnExitPauseUI);
    Open();
    EXPECT_TRUE(menu->IsActive());
    EXPECT_TRUE(menu->AreListenersAdded()) << "opening binds the controls that would otherwise wait for game time";
    RunFor(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("ContinueButton");
    EXPECT_FALSE(menu->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(entered.Count(), 1);
    EXPECT_EQ(exited.Count(), 1);

    // The button is pressed while the menu is already closed. A second exit event would tell
    // listeners twice that the game goes on.
    Tap("ContinueButton");
    EXPECT_EQ(exited.Count(), 1) << "a closed menu ignores a second press";
}

TEST_F(PauseMenu, OpeningSetsTheSwitchesWithoutChangingASettingAndATapChangesOne) {
    Settings& settings = *Settings::Instance();
    settings.UpdateMusic(false);
    settings.UpdateSensitivty(5);
    // The snapshot is taken after the two updates and before opening. Setting a switch to match a
    // setting must not be mistaken for a tap, which would write the setting back or flip it.
    const SettingsData before = SaveSystem::Settings();
    Open();
    RunFor(0.5f);
    EXPECT_EQ(SaveSystem::Settings(), before);
    EXPECT_FALSE(Find("MusicSwitch").Get<Toggle>()->IsOn());
    EXPECT_TRUE(Find("SoundSwitch").Get<Toggle>()->IsOn());
    EXPECT_EQ(Find("SensitivityNumber").Get<Text>()->GetText(), "5");

    const Recorder<bool> joystick(PauseUI::OnChangeJoystick);
    Tap("MusicSwitch");
    // The joystick starts switched on, so one tap turns it off, and the event must carry the new
    // value, false, exactly once.
    Tap("JoystickSwitch");
    EXPECT_TRUE(settings.Music());
    EXPECT_FALSE(settings.Joystick());
    EXPECT_EQ(joystick.Calls, (std::vector{std::tuple(false)}));

    const Recorder<> quality(PauseUI::OnQualityButtonClick);
    Tap("QualityButton0");
    EXPECT_EQ(quality.Count(), 0) << "the level in force is not applied again";
    Tap("QualityButton2");
    EXPECT_EQ(settings.Quality(), QualityTypes::High);
    EXPECT_EQ(quality.Count(), 1);
}

TEST_F(PauseMenu, TheSaveNoteShowsOnlyWhenTheGameWasWritten) {
    // The fight comes first, so its exit event in the second pass has a fight to end. Each pass
    // closes the menu again, which lets the next one open it afresh.
    for (const bool isFight : {true, false}) {
        if (isFight)
            BossFightHandler::OnStartBossFight.Raise();
        else
            BossFightHandler::OnExitBossFightMode.Raise();
        Open();
        RunFor(0.5f);
        Tap("SaveButton");
        EXPECT_EQ(Find("SaveDoneMessage").IsActiveSelf(), !isFight) << (isFight ? "in a fight" : "at peace");
        EXPECT_FALSE(Find("SaveButton").IsActiveSelf());
        Tap("ContinueButton");
    }
}

TEST_F(PauseMenu, StuckApprovedClosesTheMenuThenMovesThePlayer) {
    std::vector<std::string> heard;
    const Subscription sensitivity = PauseUI::OnChangeSensitivity.Subscribe([&] { heard.emplace_back("look"); });
    // The handler notes whether the menu is still active at the moment the event arrives. That
    // proves the order, which a check after the taps could not. The sensitivity event is expected
    // once, before it.
    const Subscription stuck =
        PauseUI::OnPlayerStuck.Subscribe([&] { heard.emplace_back(menu->IsActive() ? "stuck while open" : "stuck"); });
    Open();
    RunFor(0.5f);
    Tap("StuckButton");
    Tap("YesButton");
    EXPECT_EQ(heard, (std::vector<std::string>{"look", "stuck"}));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseMenu, RefusingToQuitLeavesTheMenuOpenAndTheGameFrozen) {
    Open();
    RunFor(0.5f);
    Tap("ExitButton");
    Tap("NoButton");
    // The wait is long enough to catch a menu that closes or unfreezes the game some time after
    // the answer.
    RunFor(1.5f);
    EXPECT_TRUE(menu->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PauseMenu, TheFeedbackMailEscapesItsTextAndOpensThroughThePlatform) {
    // Escaping works on UTF-8 bytes, so é becomes the two groups C3 and A9. A space becomes %20
    // and not a plus sign, and a real plus becomes %2B, so the two cannot be confused in the mail.
    EXPECT_EQ(PauseUI::MyEscapeURL("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
    EXPECT_EQ(PauseUI::FeedbackMail("", "Hi", "there"), "") << "with no recipient there is no mail";
    EXPECT_EQ(PauseUI::FeedbackMail("us@post", "Hi there", "1+1"), "mailto:us@post?subject=Hi%20there&body=1%2B1");

    ScriptedLinkOpener& links = ScriptedLinkOpener::Install();
    Open();
    RunFor(0.5f);
    Tap("FeedbackButton");
    Tap("AboutButton");
    Tap("PrivacyButton");
    const PauseSettings& settings = PauseSettings::Load();
    // Three taps give two links: the About button opens none, so the privacy page is second in the
    // list.
    ASSERT_EQ(links.Opened.size(), 2u);
    EXPECT_TRUE(links.Opened[0].starts_with("mailto:" + settings.FeedbackAddress + "?subject="));
    EXPECT_EQ(links.Opened[0].find(' '), std::string::npos);
    EXPECT_EQ(links.Opened[1], settings.PrivacyAddress);
}

TEST_F(PauseMenu, RateAsksTheGameServicesForTheStoresReviewPromptAndOpensNoPage) {
    InstallScriptedGameServices();
    ScriptedLinkOpener& links = ScriptedLinkOpener::Install();
    PlayStoreServicesHandler::Build(Object::Create("PlayStoreServicesHandler"));
    Open();
    RunFor(0.5f);
    Tap("RateButton");
    RunFrames(3);
    EXPECT_EQ(ScriptedGameServices::Current().ReviewsLaunched, 0) << "not in the first ten minutes of play";
    // Play time does not build up while the menu holds time at 0, so the menu is closed before the
    // ten minutes are run.
    Tap("ContinueButton");
    RunFor(600);
    Open();
    RunFor(0.5f);
    Tap("RateButton");
    RunFrames(3);
    EXPECT_EQ(ScriptedGameServices::Current().ReviewsLaunched, 1);
    EXPECT_THAT(links.Opened, testing::IsEmpty());
}

} // namespace
} // namespace sequora

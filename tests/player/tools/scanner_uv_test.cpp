/*
 * Checks the ultraviolet lamp of the scanner: the stencil it opens, the stamina it spends and wins
 * back, and the button that switches it. The fixture builds the scanner, the stamina handler and
 * the button separately; they meet through events and the shared save record, where the lamp's
 * state, charge and readiness are kept. Vision, tutorial and next-button events are raised by
 * hand, so no player or checkpoint is needed. Time is advanced in game seconds taken from the
 * settings, so the tests follow changed durations.
 */
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/localization.h"
#include "engine/render/camera.h"
#include "foundation/save/save_data.h"
#include "player/tools/scanner_settings.h"
#include "player/tools/scanners_handler.h"
#include "player/tools/stamina_handler.h"
#include "player/tools/uv_mode_button.h"
#include "player/vision/vision.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/tutorial/tutorial.h"
#include "ui/tutorial/tutorial_state_setting.h"
#include "zones/checkpoint/next_button_ui.h"

namespace sequora {
namespace {

using namespace engine;

/// The scanner in hand, with its stencil, the lamp's stamina and its button, on a game past the tutorial.
class ScannerUVTest : public SaveTest {
protected:
    ScannerUVTest() {
        Camera& hands = Object::Create("HandsCamera").Add<Camera>();
        std::vector<Handle<Object>> models;
        // The models are made in index order, and the record below chooses number 2, so at least
        // three must exist.
        for (int index = 0; index < 7; ++index) {
            Object& model = hands.Owner().AddChild("Scanner" + std::to_string(index));
            model.AddChild("UVLight");
            model.AddChild("Screen");
            models.emplace_back(model);
        }
        Object& stencil = Object::Create("Stencil");
        Object& object = Object::Create("Scanners");
        auto& sound = object.AddChild("UV").Add<AudioSource>(AudioSetup{.IsLooping = true});
        _scanner = ScannersHandler::Build(object, hands, models, stencil, sound);
        _stencil = stencil;
        // The handler takes the same settings the tests compute their durations from.
        StaminaHandler::Build(Object::Create("Stamina"), Settings());

        // Put together inactive, as a template is.
        Object& ui = Object::Create("UVModeUI");
        ui.SetActive(false);
        Group& group = ui.AddChild("Group").Add<Group>();
        Button& button = group.Owner().AddChild("Button").Add<Button>();
        Image& icon = button.Owner().Add<Image>();
        Object& fillers = group.Owner().AddChild("Fillers");
        _finger = group.Owner().AddChild("Finger");
        _button = UVModeButton::Build(ui, group, button, icon, fillers, fillers.AddChild("Stamina").Add<Image>(),
                                      fillers.AddChild("Cooldown").Add<Image>(), *_finger,
                                      group.Owner().AddChild("OnOffText").Add<Text>());
        _clicks = button;
        ui.SetActive(true);

        Data().Tutorial.IsCompleted = true;
        // The record must hold both tools and the open, chosen model before it is published, as
        // the handlers are built already and learn of it from there.
        Data().Tools.OpenTool(ToolTypes::Scanner);
        Data().Tools.OpenTool(ToolTypes::UVLamp);
        Data().Shop.Scanners.SetIsOpenForModel(2, true);
        Data().Shop.Scanners.ChoosenModel = 2;
        PublishSave();
        RunFrames();
    }

    static const ScannerSettings& Settings() { return ScannerSettings::Load(); }
    // Raises the button's event directly, so the press arrives even when the button is hidden.
    // What refuses it must then be the lamp's own logic.
    void Click() { _clicks->OnClick.Raise(); }

    Handle<ScannersHandler> _scanner;
    Handle<Object> _stencil;
    Handle<UVModeButton> _button;
    Handle<Button> _clicks;
    Handle<Object> _finger;
};

TEST_F(ScannerUVTest, TheStencilGrowsWithNearnessAndTheModelAndOpensOnlyInUltraviolet) {
    // The chosen model's radius at level 0 multiplies the scale, so each expected size below
    // carries this factor.
    const float factor = Settings().Models[2].GetRadius(0);
    // Distance 0 is the nearest possible look and gives the full scale; at the maximum distance
    // the scale reaches 0.
    Vision::OnUpdateStencilDistance.Raise(0);
    EXPECT_FLOAT_EQ(_scanner->TargetScale(), Settings().ScaleSize.y * factor);
    EXPECT_FALSE(_stencil->IsActiveSelf()) << "without the lamp nothing shows inside it";
    Click();
    EXPECT_TRUE(_stencil->IsActiveSelf());
    // The current scale moves toward the target over time; two seconds are enough for it to arrive
    // exactly.
    RunFor(2);
    EXPECT_FLOAT_EQ(_scanner->CurrentScale(), _scanner->TargetScale());

    Vision::OnUpdateStencilDistance.Raise(Settings().MaxDistance);
    EXPECT_EQ(_scanner->TargetScale(), 0) << "at the far limit it closes";
    // A few frames only, so that the scale is caught on its way down.
    RunFrames();
    EXPECT_LT(_scanner->CurrentScale(), Settings().ScaleSize.y * factor) << "and shrinks at its own speed";
    // Losing the target hides the stencil at once, though the lamp is still on.
    Vision::OnLostStencilCapsule.Raise();
    EXPECT_FALSE(_stencil->IsActiveSelf());
    EXPECT_FALSE(_scanner->IsStencilShown());
}

TEST_F(ScannerUVTest, AFullLampLastsItsDurationThenLocksAndRestoresToExactlyFull) {
    Recorder<bool> switched(UVModeButton::OnUVModeStatusChanged);
    Click();
    ASSERT_TRUE(Data().UVIsActive);
    RunFor(Settings().UVModeDuration / 2);
    // A full charge of 1 drains evenly over the duration, so half the time leaves 0.5.
    EXPECT_NEAR(Data().UVStamina, 0.5f, 0.01f);
    // The extra 0.1 s carries the lamp past empty, where it must switch off without a press.
    RunFor(Settings().UVModeDuration / 2 + 0.1f);
    EXPECT_FALSE(Data().UVIsActive) << "it turns itself off";
    EXPECT_FALSE(Data().UVIsReady);
    EXPECT_FALSE(_button->IsOn());
    EXPECT_FALSE(std::get<0>(switched.Calls.back()));
    Click();
    EXPECT_FALSE(Data().UVIsActive) << "a locked lamp ignores the button";
    RunFor(Settings().UVModeRestoreDuration + 0.1f);
    EXPECT_TRUE(Data().UVIsReady);
    // Compared exactly: the refill has to stop at 1 and the restore counter return to 0, with no
    // remainder from the last frame's step.
    EXPECT_EQ(Data().UVStamina, 1);
    EXPECT_EQ(Data().UVRestore, 0);
}

TEST_F(ScannerUVTest, TurnedOffAtHalfTheLampRefillsInHalfTheRestoreTime) {
    Click();
    // Leaves the charge at about 0.5, so the lamp is turned off by hand before it can lock.
    RunFor(Settings().UVModeDuration / 2);
    Click();
    ASSERT_FALSE(Data().UVIsActive);
    // Half the charge is missing, so half the full restore time brings it back; 0.05 s covers the
    // frame steps.
    RunFor(Settings().UVModeRestoreDuration / 2 + 0.05f);
    EXPECT_EQ(Data().UVStamina, 1);
    EXPECT_TRUE(Data().UVIsReady);
}

TEST_F(ScannerUVTest, TheSwitchSaysWhatItDoes) {
    EXPECT_EQ(_button->Owner().Find("OnOffText")->Get<Text>()->GetText(), Localize("ActivateOnOffButton"));
}

TEST_F(ScannerUVTest, WithoutTheLampTheButtonStaysHiddenAndDoesNothing) {
    // The fixture has opened the lamp already, so the list is emptied and published again with the
    // scanner alone.
    Data().Tools.Tools.clear();
    Data().Tools.OpenTool(ToolTypes::Scanner);
    PublishSave();
    RunFrames();
    Click();
    EXPECT_FALSE(Data().UVIsActive);
    EXPECT_EQ(_button->Owner().Find("Group")->Get<Group>()->Alpha(), 0);
}

TEST_F(ScannerUVTest, TheLampsLessonPointsAtTheButtonAndALampAlreadyOnPassesIt) {
    const auto step = [](TutorialStates state) {
        Tutorial::OnUpdateTutorialState.Raise(TutorialStateSetting{.State = state});
    };
    step(TutorialStates::Enable_UV_Mode);
    EXPECT_TRUE(_finger->IsActiveSelf());
    // The state that follows by number stands for any other step; leaving the lesson must take the
    // finger away.
    step(static_cast<TutorialStates>(static_cast<int>(TutorialStates::Enable_UV_Mode) + 1));
    EXPECT_FALSE(_finger->IsActiveSelf());

    Click();
    // Recorded from after the press, so the single call expected below can come only from the
    // lesson's step. The switch reports its state again, which lets a lesson waiting for that
    // event pass.
    Recorder<bool> switched(UVModeButton::OnUVModeStatusChanged);
    step(TutorialStates::Enable_UV_Mode);
    EXPECT_FALSE(_finger->IsActiveSelf()) << "the lamp is on already";
    EXPECT_EQ(switched.Calls, std::vector{std::tuple(true)});
}

TEST_F(ScannerUVTest, TheButtonPulsesAfterTheThirdMorningsFirstCallUntilPressed) {
    const struct {
        // Days count from 0, so 2 is the third morning.
        int Day;
        bool Pulses;
    } cases[] = {{1, false}, {2, true}, {3, false}};
    for (const auto& entry : cases) {
        Data().Day.Number = entry.Day;
        NextButtonUI::OnNextButton.Raise();
        // The pulse must begin later than 1 s and no later than 2.5 s after the call.
        RunFor(1);
        EXPECT_FALSE(_button->IsCallingAttention()) << "it waits a moment";
        RunFor(1.5f);
        EXPECT_EQ(_button->IsCallingAttention(), entry.Pulses) << entry.Day;
        // Two presses turn the lamp on and off again, so each case starts with it off.
        Click();
        Click();
        EXPECT_FALSE(_button->IsCallingAttention());
    }
}

} // namespace
} // namespace sequora

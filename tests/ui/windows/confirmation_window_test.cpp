/*
 * Shows the confirmation window for each kind of question, answers it by tapping its buttons and
 * checks what is shown, raised and animated. Init opens the window with a kind, and an answer
 * hides it and raises OnApprove or OnCancel. Objects are looked up by name in the world at each
 * check, so a check always reads the present state.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "support/canvas_test.h"
#include "support/recorder.h"
#include "ui/windows/confirmation_window.h"

namespace sequora {
namespace {

using namespace engine;
using testing::ElementsAre;

class ConfirmationWindowTest : public CanvasTest {
protected:
    ConfirmationWindowTest() {
        Make<SaveSystem>();
        Make<Settings>();
        Instantiate(Template<SoundSystem>{"SoundSystem", SoundSystem::Build});
        Make<VibrateSystem>();
    }

    static Object& Find(std::string_view name) { return *World::Current().FindObject(name); }
    static std::string TextOf(Object& object) { return object.Get<Text>()->GetText(); }
    static std::string TextOf(std::string_view name) { return TextOf(Find(name)); }
    static std::string CaptionOf(std::string_view button) { return TextOf(Find(button).Require("Caption")); }
    static const Image& Shade() { return *Find("Shade").Get<Image>(); }
    // Judged by the question's object, as the window itself exists from the start of each test.
    static bool IsShown() { return Find("Question").IsActive(); }

    // A member initializer runs before the constructor's body, so the window is instantiated ahead
    // of the save, settings, sound and vibration systems.
    ConfirmationWindow& _window =
        Instantiate(Template<ConfirmationWindow>{"ConfirmationWindow", ConfirmationWindow::Build});
};

TEST_F(ConfirmationWindowTest, AsksTheQuestionOfItsKindOverAHalfDarkShade) {
    const Recorder<ConfirmationTypes> shown(ConfirmationWindow::OnShowConfirmationWindow);
    RunFrames();
    EXPECT_FALSE(IsShown());

    for (const auto& [type, header, question] :
         {std::tuple(ConfirmationTypes::Stuck, "Stuck?", "Move back to a safe spot?"),
          {ConfirmationTypes::Exit, "Leave the post", "Do you want to quit the game?"}}) {
        // The second kind is set while the first is still unanswered: it replaces the texts, and
        // the showing is announced once for each call.
        _window.Init(type);
        RunFrames();
        EXPECT_TRUE(IsShown());
        EXPECT_EQ(TextOf("QuestionText"), question);
        EXPECT_EQ(_window.Type(), type);
        EXPECT_EQ(TextOf("Title"), header);
    }
    EXPECT_EQ(CaptionOf("YesButton"), "Yes");
    EXPECT_EQ(CaptionOf("NoButton"), "No");
    EXPECT_TRUE(Shade().IsEnabled());
    EXPECT_FLOAT_EQ(Shade().GetColor().a, 0.5f);
    EXPECT_THAT(shown.Calls, ElementsAre(std::tuple(ConfirmationTypes::Stuck), std::tuple(ConfirmationTypes::Exit)));
}

TEST_F(ConfirmationWindowTest, AnAnswerHidesTheWindowFirstSoThatItMayBeAskedAgain) {
    int approvals = 0;
    int cancels = 0;
    const Subscription approve = _window.OnApprove.Subscribe([&] {
        ++approvals;
        // Asks again from inside the answer. If the window were hidden only after raising the
        // event, it would close this new question, and the checks after the tap would fail.
        _window.Init(ConfirmationTypes::Stuck);
    });
    const Subscription cancel = _window.OnCancel.Subscribe([&] { ++cancels; });

    _window.Init(ConfirmationTypes::Exit);
    RunFrames();
    Tap(Find("YesButton"));
    EXPECT_EQ(approvals, 1);
    EXPECT_TRUE(IsShown());
    EXPECT_EQ(_window.Type(), ConfirmationTypes::Stuck);

    Tap(Find("NoButton"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(approvals, 1);
    EXPECT_FALSE(IsShown());
    EXPECT_FALSE(Shade().IsEnabled());
}

TEST_F(ConfirmationWindowTest, ThePressedButtonPopsOnlyWhileGameTimeRuns) {
    _window.Init(ConfirmationTypes::Exit);
    RunFrames();
    // With game time stopped the tap must still hide the window, while the button's pop stays
    // where it began even after a second.
    Time::SetScale(0);
    Object& yes = Find("YesButton");
    Tap(yes);
    EXPECT_FALSE(IsShown());
    RunFor(1);
    EXPECT_EQ(yes.LocalScale(), Vec3(1));

    Time::SetScale(1);
    // The pop was held back, not lost: 0.15 seconds after time resumes the button is over 1.05 of
    // its size, and by 0.35 it is back at exactly 1.
    RunFor(0.15f);
    EXPECT_GT(yes.LocalScale().x, 1.05f);
    RunFor(0.2f);
    EXPECT_EQ(yes.LocalScale(), Vec3(1));
}

} // namespace
} // namespace sequora

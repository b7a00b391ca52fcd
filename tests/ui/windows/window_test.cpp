/*
 * Checks that a window's fade runs while scaled time stands still, that a later hide overrides an
 * earlier show, and that a window without a canvas group logs one error.
 */
#include "engine/canvas/group.h"
#include "engine/core/time.h"
#include "support/world_test.h"
#include "ui/windows/window.h"

namespace sequora {
namespace {

using namespace engine;

using WindowTest = WorldTest;

TEST_F(WindowTest, FadesOnRealTimeAndTheLaterRequestWins) {
    Group& group = Make<Group>();
    group.SetShown(false);
    Window& window = group.Owner().Add<Window>();
    // A fade on scaled time would not advance from here on, so reaching alpha 1 proves real time.
    Time::SetScale(0);

    window.Show();
    EXPECT_TRUE(group.BlocksInput() && group.IsInteractable());
    RunFor(Window::AnimationTime + 0.05f);
    EXPECT_EQ(group.Alpha(), 1);

    window.Show();
    RunFor(0.1f);
    window.Hide();
    RunFor(Window::AnimationTime + 0.05f);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksInput() || group.IsInteractable());
}

TEST_F(WindowTest, WithoutAGroupItSaysSoAndCarriesOn) {
    Object::Create("Shop").Add<Window>().Show();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Shop needs a canvas group"));
}

} // namespace
} // namespace sequora

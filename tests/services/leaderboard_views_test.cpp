/*
 * Drives the leaderboard button, window and rank table against scripted game services and reads
 * the results off canvas objects found by name. The fixture builds all three views in one world. A
 * test then lets the sign-in time pass, sets up the board or the save, and acts through the
 * button, the tutorial event or the clock. Views answer over several frames, so time is run
 * between an action and the check of its result.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/group.h"
#include "engine/canvas/text.h"
#include "engine/input/screen.h"
#include "engine/render/renderer.h"
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "services/play_store_services_handler.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/leaderboard/leaderboard_button.h"
#include "ui/leaderboard/leaderboard_rank_table.h"
#include "ui/leaderboard/leaderboard_window.h"
#include "ui/tutorial/tutorial.h"

namespace sequora {
namespace {

class LeaderboardViewsTest : public SaveTest {
protected:
    LeaderboardViewsTest() {
        InstallScriptedServices();
        PlayStoreServicesHandler::Build(engine::Object::Create("PlayStoreServicesHandler"));
        // The three objects stay inactive until all the views are built. The loop below then
        // activates them, and RunFrames lets them run before the test body begins.
        _button = LeaderboardButton::Build(Inactive("PauseButtons"), engine::box::Sized(180, 120));
        _window = LeaderboardWindow::Build(Inactive("LeaderboardScreen"));
        _table = LeaderboardRankTable::Build(Inactive("RankTable"));
        for (const char* name : {"PauseButtons", "LeaderboardScreen", "RankTable"})
            engine::World::Current().FindObject(name)->SetActive(true);
        RunFrames();
    }
    /// As a template fills it.
    static engine::Object& Inactive(std::string name) {
        engine::Object& object = engine::Object::Create(std::move(name));
        object.SetActive(false);
        return object;
    }
    static ScriptedGameServices& Services() { return ScriptedGameServices::Current(); }
    static void SignIn() { Services().SignsIn = true; }
    void RunPastSignIn() { RunFor(3.2f); }
    /// The part `inner` of the object `outer`.
    static engine::Object& Part(std::string_view outer, std::string_view inner) {
        return engine::World::Current().FindObject(outer)->Require(inner);
    }
    static std::string TextOf(std::string_view outer, std::string_view inner) {
        return Part(outer, inner).Get<engine::Text>()->GetText();
    }
    // Calls the button's handler directly, without a tap through the canvas, then gives the window
    // half a second to open.
    void Click() {
        _button->OnLeaderboardClick();
        RunFor(0.5f);
    }

    engine::Handle<LeaderboardButton> _button;
    engine::Handle<LeaderboardWindow> _window;
    engine::Handle<LeaderboardRankTable> _table;
};

// 19 entries are one short of the 20 with which the next test sees the window open, so the two
// tests hold the threshold from both sides.
TEST_F(LeaderboardViewsTest, ALeaderboardOfNineteenNeverOpensTheTable) {
    RunPastSignIn();
    Services().FillBoard(19, 3);
    Recorder shown(LeaderboardButton::OnShowLeaderboard);
    Click();
    EXPECT_EQ(shown.Count(), 0);
    EXPECT_FALSE(_window->IsShown());
}

TEST_F(LeaderboardViewsTest, ThePlayerInSeventhPlaceSeesTheirOwnNameLitInTheSeventhRow) {
    RunPastSignIn();
    Services().FillBoard(20, 7);
    _button->UpdateLeaderboardScore();
    Click();
    ASSERT_TRUE(_window->IsShown());
    EXPECT_EQ(TextOf("Row7", "Nickname"), "Ada");
    EXPECT_TRUE(Part("Row7", "PlayerGlow").IsActive());
    // The neighbouring row is checked as well, since a glow lit in every row would pass the check
    // on row 7 alone.
    EXPECT_FALSE(Part("Row6", "PlayerGlow").IsActive());
    EXPECT_EQ(TextOf("Row6", "Rank"), "6");
    // The scores checked here fit 1000 - 10 * place: 990 in the first row, and 930 for the player
    // in place 7.
    EXPECT_EQ(TextOf("Row1", "Score"), "990");
    EXPECT_NE(TextOf("Row1", "Nickname"), "Ada");
    EXPECT_EQ(engine::World::Current().FindObject("PlayerInfo")->Get<engine::Text>()->GetText(),
              "Your place: 7\nYour symptoms: 930");
    _window->OnCloseClick();
    RunFor(0.3f);
    EXPECT_FALSE(_window->IsShown());
}

TEST_F(LeaderboardViewsTest, SignedOutTheButtonAndTheBoardStayHidden) {
    Services().SignsIn = false;
    // An unfinished tutorial also keeps the board hidden, as the next test shows. With it
    // completed here, the missing sign-in is what has to hide the board.
    Data().Tutorial.IsCompleted = true;
    PublishSave();
    RunPastSignIn();
    _button->UpdateLeaderboardScore();
    EXPECT_FALSE(engine::World::Current().FindObject("LeaderboardPanel")->Get<engine::Group>()->IsInteractable());
    RunFor(4);
    EXPECT_FALSE(_table->IsShown());
}

TEST_F(LeaderboardViewsTest, TheBoardWaitsForTheTutorialThenShowsTheRankEveryMinute) {
    RunPastSignIn();
    Services().FillBoard(40, 12);
    PublishSave();
    RunFor(5);
    EXPECT_FALSE(_table->IsShown());
    // The flag is set before the event is raised, so that a listener which looks at the save finds
    // the tutorial completed.
    Data().Tutorial.IsCompleted = true;
    Tutorial::OnFinishTutorial.Raise();
    RunFor(0.5f);
    ASSERT_TRUE(_table->IsShown());
    EXPECT_EQ(TextOf("RankBoard", "Rank"), "#12");
    // Asked again each minute; an ask that comes before the handler's minute has passed gets the cached rank.
    Services().PlayerRank = 4;
    // 121 s leave room for two of the asks. If the first still gets the cached 12, the second
    // comes after the handler's minute and must bring 4.
    RunFor(121);
    EXPECT_EQ(TextOf("RankBoard", "Rank"), "#4");
}

TEST_F(LeaderboardViewsTest, TheTableFitsItsRowsAndIsDrawn) {
    engine::Screen::Resize(1280, 720);
    RunPastSignIn();
    Services().FillBoard(20, 3);
    // The long name is set before the click, so that the window is filled with it. The player is
    // in place 3, which puts it in Row3, one of the rows measured below.
    Services().Name = "Ada Lovelace-Byron of the Checkpoint";
    Click();
    RunFor(0.5f);
    for (const char* row : {"Row1", "Row3", "Row20"})
        EXPECT_FALSE(Part(row, "Nickname").Get<engine::Text>()->Overflows()) << row;
    const engine::Picture picture = engine::World::Get<engine::Renderer>().Capture();
    // The folder is found from the running executable, so the picture lands beside the test binary
    // whatever the working directory is.
    const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pictures" / "services";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(picture.SavePng(folder / "leaderboard_window.png"));
}

} // namespace
} // namespace sequora

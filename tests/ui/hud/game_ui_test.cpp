/*
 * Drives the in-game heads-up layer through static events and direct calls, then reads the outcome
 * from named objects in the current world. The fixture builds one GameUI and runs a frame, so each
 * of its tests starts from a settled screen. Fades and flashes are sampled by stepping simulated
 * time to chosen moments, which ties the checks to the order of the steps. The flash curve is
 * tested apart from the fixture, as a plain function.
 */
#include "economy/shop/currency_shop_events.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "foundation/sound/vibrate_system.h"
#include "platform/haptics.h"
#include "player/health/player_health_handler.h"
#include "player/stations/mini_game.h"
#include "support/save_test.h"
#include "ui/hud/game_ui.h"
#include "ui/hud/game_ui_settings.h"
#include "ui/kit/kit.h"
#include "ui/pause/pause_ui.h"

namespace sequora {
namespace {

using namespace engine;

class HeadsUpDisplay : public SaveTest {
protected:
    HeadsUpDisplay() {
        hud = Instantiate(Template<GameUI>{"GameUI", GameUI::Build});
        RunFrames(1);
    }

    static float AlphaOf(std::string_view name) { return World::Current().FindObject(name)->Get<Image>()->Alpha(); }
    static float NoticeAlpha() { return World::Current().FindObject("SaveNotice")->Get<Group>()->Alpha(); }
    bool IsLayerShown() const { return hud->Owner().Get<Canvas>()->IsEnabled(); }

    Handle<GameUI> hud;
};

TEST_F(HeadsUpDisplay, ASaveThatAsksForTheNoticeShowsItOnceEvenIfAnotherFollowsSoon) {
    // The first argument is what asks for the notice: the saves further down differ from this one
    // in nothing else.
    SaveSystem::Instance()->Save(false, true);
    RunFor(0.5f);
    EXPECT_EQ(NoticeAlpha(), 0) << "autosaves and the pause menu's save say nothing here";

    SaveSystem::Instance()->Save(true, true);
    RunFor(0.4f);
    EXPECT_EQ(NoticeAlpha(), 1);
    RunFor(0.6f);
    // This save comes 1.0 s into the first notice. At 1.65 s the notice must be gone, which would
    // fail if this save had restarted it, and by 1.75 s the running flag must have dropped too, so
    // that the next save shows a notice again.
    SaveSystem::Instance()->Save(true, true);
    EXPECT_TRUE(hud->IsSaveMessageShowed());
    RunFor(0.65f);
    EXPECT_EQ(NoticeAlpha(), 0) << "the second save found the notice running and was dropped";
    RunFor(0.1f);
    EXPECT_FALSE(hud->IsSaveMessageShowed());
    SaveSystem::Instance()->Save(true, true);
    RunFor(0.4f);
    EXPECT_EQ(NoticeAlpha(), 1);
}

TEST_F(HeadsUpDisplay, AHitFlashesAndTheShadeDeepensAsHealthFalls) {
    const GameUISettings& settings = GameUISettings::Load();
    // The event carries the share of health left. At 0.4 the missing 0.6 scales the shade's
    // maximum alpha, while the flash runs on its own clock and is over after four thirds of its
    // duration.
    PlayerHealthHandler::OnUpdateHealth.Raise(0.4f);
    RunFor(settings.DamageImageDuration / 3);
    EXPECT_GT(AlphaOf("DamageFlash"), 0.2f);
    RunFor(settings.DamageImageDuration);
    EXPECT_EQ(AlphaOf("DamageFlash"), 0) << "the flash ends where its curve does";
    EXPECT_NEAR(AlphaOf("LowHealthShade"), 0.6f * settings.HealthImageMaxAlpha, 0.01f);

    PlayerHealthHandler::OnUpdateHealth.Raise(1);
    // No frame runs between the event and this check, so the shade has to change inside the event
    // handler and may not fade out.
    EXPECT_EQ(AlphaOf("LowHealthShade"), 0) << "healed, the shade goes at once";
    RunFor(0.1f);
    EXPECT_EQ(AlphaOf("DamageFlash"), 0) << "and a heal does not flash";
}

TEST_F(HeadsUpDisplay, ThePauseButtonHidesAtStationsAndInTheCurrencyShop) {
    EXPECT_TRUE(hud->IsPauseButtonShown());
    MiniGame::OnStartMiniGame.Raise(MiniGames::Inspection);
    EXPECT_FALSE(hud->IsPauseButtonShown());
    // Opening and closing the shop inside a station shows that the two reasons for hiding are kept
    // apart. If the shop's exit simply showed the button, it would come back while the station is
    // still open.
    CurrencyShopEvents::OnOpenCurrencyShop.Raise();
    CurrencyShopEvents::OnExitCurrencyShop.Raise();
    EXPECT_FALSE(hud->IsPauseButtonShown()) << "the station is still open";
    MiniGame::OnExitMiniGame.Raise(MiniGames::Inspection);
    EXPECT_TRUE(hud->IsPauseButtonShown());

    hud->OnPauseButtonPressed();
    EXPECT_FALSE(IsLayerShown());
    PauseUI::OnExitPauseUI.Raise();
    EXPECT_TRUE(IsLayerShown());
}

TEST_F(HeadsUpDisplay, TheShopButtonGivesALightPulseUnderTheThumb) {
    struct Motor final : platform::Haptics {
        std::vector<TapticTypes> Pulses;
        void Pulse(TapticTypes kind) override { Pulses.push_back(kind); }
    };
    // The world takes ownership of the motor, so the test keeps a reference to the installed
    // object to read its pulses later.
    const auto& motor = static_cast<Motor&>(World::Install<platform::Haptics>(std::make_unique<Motor>()));
    Instantiate(Template<VibrateSystem>{"Vibrate", VibrateSystem::Build});
    Object& shop = Object::Create("Shop");
    kit::MakeScreen(shop, kit::Order::Hud);
    Button& button = kit::AddButton(shop, "ShopButton", {.Icon = "kit/cart"});
    hud->SetShopButton(button);
    RunFrames(1);
    button.OnClick.Raise();
    EXPECT_EQ(motor.Pulses, std::vector{TapticTypes::Light});
}

TEST(FlashCurve, IsReadBetweenEvenlySpacedKeys) {
    // Four keys lie a third apart over 0 to 1. Time 0.5 is halfway between 0.6 at 1/3 and 0.2 at
    // 2/3, which gives 0.4. A time past the end, such as 2, reads the last key.
    const std::vector<float> keys{0, 0.6f, 0.2f, 0};
    for (const auto& [time, alpha] :
         {std::pair(0.f, 0.f), {1.f / 6, 0.3f}, {1.f / 3, 0.6f}, {0.5f, 0.4f}, {1.f, 0.f}, {2.f, 0.f}})
        EXPECT_NEAR(EvaluateCurve(keys, time), alpha, 1e-5f) << "at " << time;
}

} // namespace
} // namespace sequora

/*
 * Checks the seasonal events: the weighted table behind the tree's gift, the chance of a seasonal
 * hat, the Christmas and Halloween target hunts, and the opening of gift boxes. In a hunt, killing
 * a target raises a counter event, and the last one opens the prize window, whose claim pays the
 * wallet and marks the event complete in the save. PublishSave stands for a load, so starting
 * values go into Data() before it. For a new day, the day number is moved on before the event is
 * raised.
 */
#include "economy/seasons/christmas_tree_collectable.h"
#include "economy/seasons/gift_animation_handler.h"
#include "economy/seasons/season_event_handler.h"
#include "economy/seasons/season_panels.h"
#include "economy/seasons/season_settings.h"
#include "economy/seasons/season_targets.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "foundation/day_manager.h"
#include "foundation/save/save_data.h"
#include "foundation/settings/settings.h"
#include "support/recorder.h"
#include "support/save_test.h"
#include "ui/pause/pause_ui.h"
#include "zones/camp/camp_zone_save_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sequora {
namespace {

using namespace engine;
using enum ChristmasTreeGiftTypes;

/// Builds on an inactive object, as a template does, and then wakes it.
template <class Build> auto& Built(std::string name, Build build) {
    Object& object = Object::Create(std::move(name));
    object.SetActive(false);
    auto& built = build(object);
    object.SetActive(true);
    return built;
}

// Row order matters: the first row is the one given when the draws find nothing allowed.
ChristmasEventSettings Table(std::vector<ChristmasTreeGiftReward> rows) { return {.TreeGifts = std::move(rows)}; }

TEST(TreeGiftTableTest, PassesOverKindsThatAreClosedOrNotShortAndFallsBackToTheFirstRow) {
    RandomSource random(5);
    const ChristmasEventSettings table = Table({{Food, 0.2f, {1, 1}},
                                                {Spray, 0.2f, {2, 2}},
                                                {Aid, 0.2f, {1, 1}},
                                                {Water, 0.2f, {1, 1}},
                                                {SoftCurrency, 0.2f, {100, 200}}});
    struct Case {
        // HasFood, HasAid and HasWater allow their kind when true, which means that the store is
        // running short, not that it is stocked: with all three false no camp goods are drawn. A
        // closed camp shuts out all three whatever they say, as the first case shows.
        bool IsCampOpen, HasFood, HasAid, HasWater, IsSprayOpen;
        std::set<ChristmasTreeGiftTypes> Allowed;
    };
    const Case cases[] = {
        {false, true, true, true, true, {Spray, SoftCurrency}},   // the camp never visited
        {true, false, false, false, true, {Spray, SoftCurrency}}, // every store holds 3 or more
        {true, true, false, true, false, {Food, Water, SoftCurrency}},
    };
    for (const Case& check : cases) {
        std::set<ChristmasTreeGiftTypes> drawn;
        // An allowed row has a weight of 0.2, so the chance that 400 draws miss it is at most
        // 0.8^400, next to nothing. Comparing whole sets catches both a forbidden kind and a
        // missing one.
        for (int draw = 0; draw < 400; ++draw)
            drawn.insert(table
                             .GetRandomReward(random, check.IsCampOpen, check.HasFood, check.HasAid, check.HasWater,
                                              check.IsSprayOpen, false)
                             .Type);
        EXPECT_EQ(drawn, check.Allowed);
    }
    // Weights that reach no allowed row: after a hundred attempts the first row is given, allowed or not.
    EXPECT_EQ(Table({{Spray, 0.5f, {2, 2}}, {Syringe, 0.5f, {1, 1}}})
                  .GetRandomReward(random, true, true, true, true, false, false)
                  .Type,
              Spray);
}

TEST(TreeGiftTableTest, MoneyComesInTensWithHalvesToTheEvenTenAndOtherKindsGiveTheFirstValue) {
    RandomSource random(5);
    // 25 is 2.5 tens, and the half goes to the even 2, giving 20; 35 is 3.5 tens and goes up to 4,
    // giving 40. A draw of 26 would give 30, so the upper end of the range must not come up.
    EXPECT_EQ((ChristmasTreeGiftReward{SoftCurrency, 1, {25, 26}}).GetRandomAmount(random), 20);
    EXPECT_EQ((ChristmasTreeGiftReward{SoftCurrency, 1, {35, 36}}).GetRandomAmount(random), 40);
    EXPECT_EQ((ChristmasTreeGiftReward{SoftCurrency, 1, {47, 48}}).GetRandomAmount(random), 50);
    std::set<int> amounts;
    // Draws from 20 to 59 cover all five tens: 20 to 25 give 20, and 55 to 59 round up to 60.
    for (int draw = 0; draw < 500; ++draw)
        amounts.insert(ChristmasTreeGiftReward{SoftCurrency, 1, {20, 60}}.GetRandomAmount(random));
    EXPECT_EQ(amounts, (std::set<int>{20, 30, 40, 50, 60}));
    EXPECT_EQ((ChristmasTreeGiftReward{Food, 1, {3, 9}}).GetRandomAmount(random), 3);
}

class SeasonSettingsTest : public WorldTest {};

TEST_F(SeasonSettingsTest, OnlyTheChristmasSeasonBringsTheChristmasHatChance) {
    SeasonSettings settings = SeasonSettings::Load();
    // Christmas has to come last: the check after the loop reads the optional without testing it,
    // and relies on the last override still being in force.
    for (const SeasonTypes season : {SeasonTypes::None, SeasonTypes::Halloween, SeasonTypes::Christmas}) {
        settings.Season = season;
        OverrideSettings("economy/seasons", settings);
        EXPECT_EQ(SeasonalHatChance().has_value(), season == SeasonTypes::Christmas);
    }
    EXPECT_FLOAT_EQ(*SeasonalHatChance(), settings.Christmas.ChristmasHatChance);
}

class ChristmasTest : public SaveTest {
protected:
    static constexpr int Targets = 3;

    ChristmasTest() {
        // An unfinished tutorial keeps the gift from lying under the tree.
        Data().Tutorial.IsCompleted = true;
        std::vector<Handle<ChristmasDestroyableObject>> targets;
        for (int index = 0; index < Targets; ++index) {
            // The handler gets this local list, while _targets keeps the test's own handles to the
            // same objects for Break.
            targets.emplace_back(Built("Bauble", ChristmasDestroyableObject::Build));
            _targets.emplace_back(*targets.back());
        }
        // The gift sits on a child of the tree, so its parent is the tree object, where the sound
        // test looks for an audio source.
        _gift = Built(
            "Tree", [](Object & tree) -> auto& { return ChristmasTreeCollectable::Build(tree.AddChild("TreeGift")); });
        _handler = Built(
            "ChristmasEventHandler", [&](Object & object) -> auto& {
                return ChristmasEventHandler::Build(object, targets, *_gift);
            });
        _window = Built(
            "SeasonPrizeWindow",
            [](Object & object) -> auto& { return SeasonPrizeWindow::Build(object, SeasonTypes::Christmas); });
        RunFrames();
    }

    void Break(int index) {
        ChristmasDestroyableObject& target = *_targets.at(index);
        IHittable& hittable = target;
        // A target already dead is left alone, so breaking it twice counts once; at() throws on an
        // index outside the three targets.
        if (!hittable.IsDead()) hittable.Kill(true);
    }

    std::vector<Handle<ChristmasDestroyableObject>> _targets;
    Handle<ChristmasTreeCollectable> _gift;
    Handle<ChristmasEventHandler> _handler;
    Handle<SeasonPrizeWindow> _window;
};

TEST_F(ChristmasTest, BreakingTheLastTargetCountsItShowsThePrizeAndTheNightRevivesNothing) {
    PublishSave();
    EXPECT_EQ(Data().Christmas.LifeStatuses, std::vector<bool>(Targets, true));
    Recorder<int, int> counter(ChristmasEventHandler::OnUpdateCounter);
    Recorder<> complete(ChristmasEventHandler::OnCompleteTarget);
    Break(0);
    Break(1);
    // The night comes before any save: what broke today stays broken.
    Data().Day.Number += 1;
    DayManager::OnNewDay.Raise(Data().Day.Number);
    RunFor(1.2f);
    EXPECT_TRUE(_targets[0]->IsDead());
    EXPECT_TRUE(_targets[1]->IsDead());
    EXPECT_EQ(complete.Count(), 0);
    Break(2);
    EXPECT_EQ(counter.Calls.back(), std::make_tuple(3, 3));
    EXPECT_EQ(complete.Count(), 1);
    RunFor(0.3f);
    EXPECT_TRUE(_window->IsShown());
    // The statuses are written back when a save is prepared, so the event is raised before they
    // are read.
    SaveSystem::OnPrepareSave.Raise();
    EXPECT_EQ(Data().Christmas.LifeStatuses, std::vector<bool>(Targets, false));
}

TEST_F(ChristmasTest, AWonHuntShowsItsPrizeASecondAfterEachLoadUntilItIsClaimedOnce) {
    // All targets broken but the event not marked complete: the save of a hunt that was won and
    // not yet claimed.
    Data().Christmas.LifeStatuses.assign(Targets, false);
    const int money = Data().Resources.Money();
    const int sprays = Data().Shop.Sprays.GetCount(0);
    PublishSave();
    RunFor(0.8f);
    EXPECT_FALSE(_window->IsShown());
    // 0.8 s is too early and 0.8 + 0.5 = 1.3 s is late enough, which puts the showing between the
    // two, around one second after the load.
    RunFor(0.5f);
    ASSERT_TRUE(_window->IsShown());
    const int prize = SeasonSettings::Load().Christmas.QuestReward.Amount;
    const int consumables = SeasonSettings::Load().ConsumableRewardAmount;
    // A plain claim, and then the x2 ad's late success: paid once, plainly.
    _window->OnClaimButtonClicked();
    _window->UpgradeReward();
    _window->OnClaimButtonClicked();
    EXPECT_TRUE(Data().Christmas.IsEventComplete);
    EXPECT_EQ(Data().Resources.Money(), money + prize);
    EXPECT_EQ(Data().Shop.Sprays.GetCount(0), sprays + consumables);
    // One row in the day's profits though three calls were made. ASSERT stops the test here before
    // the index below could miss.
    ASSERT_EQ(Data().DayResult.Profits.size(), 1u);
    EXPECT_EQ(Data().DayResult.Profits[0].Type, ProfitTypes::Christmas);
    PublishSave();
    RunFor(1.5f);
    EXPECT_FALSE(_window->IsShown());
}

TEST_F(ChristmasTest, TheX2AdDoublesThePrizeAndItsConsumables) {
    Data().Christmas.LifeStatuses.assign(Targets, false);
    const int money = Data().Resources.Money();
    const int syringes = Data().Shop.Syringes.GetCount(0);
    PublishSave();
    RunFor(1.2f);
    ASSERT_TRUE(_window->IsShown());
    // UpgradeReward pays by itself: twice the prize and twice the consumables, and it closes the
    // window with no claim after it.
    _window->UpgradeReward();
    EXPECT_EQ(Data().Resources.Money(), money + 2 * SeasonSettings::Load().Christmas.QuestReward.Amount);
    EXPECT_EQ(Data().Shop.Syringes.GetCount(0), syringes + 2 * SeasonSettings::Load().ConsumableRewardAmount);
    EXPECT_FALSE(_window->IsShown());
}

TEST_F(ChristmasTest, TheTreeGiftGivesOneCampUnitWhateverItsAmountAndMoneyWithoutARowOfTheDay) {
    PublishSave();
    ChristmasTreeCollectable& gift = *_gift;
    ASSERT_TRUE(gift.IsActive() && gift.IsReadyToCollect());
    // Set replaces what the day drew, so kind and amount are known. For camp goods the 3 is shown
    // in the name, but Collect adds a single unit.
    gift.Set(Food, 3);
    EXPECT_EQ(gift.GetCollectableName(), "Christmas gift | Food x 3");
    const int food = Data().Camp.GetResource(CampResourceTypes::Food);
    Recorder<> camp(ChristmasTreeCollectable::OnBuyCampResource);
    gift.Collect();
    EXPECT_EQ(Data().Camp.GetResource(CampResourceTypes::Food), food + 1);
    EXPECT_EQ(camp.Count(), 1);
    EXPECT_TRUE(Data().Christmas.IsTreeGiftCollected);
    // Taken today, it is not drawn again at a load, only at the next day.
    PublishSave();
    EXPECT_FALSE(gift.IsActive());
    // The new day brings a gift again and clears the collected mark; the same object is reused, so
    // the reference above still holds.
    Data().Day.Number += 1;
    DayManager::OnNewDay.Raise(Data().Day.Number);
    RunFrames();
    ASSERT_TRUE(gift.IsActive());
    EXPECT_FALSE(Data().Christmas.IsTreeGiftCollected);
    gift.Set(SoftCurrency, 120);
    EXPECT_EQ(gift.GetCollectableName(), "Christmas gift | Money x 120$");
    const int money = Data().Resources.Money();
    gift.Collect();
    // Money is paid in full, 120 for 120, unlike the camp goods, and leaves no entry among the
    // day's profits.
    EXPECT_EQ(Data().Resources.Money(), money + 120);
    EXPECT_TRUE(Data().DayResult.Profits.empty());
}

TEST_F(ChristmasTest, NoGiftLiesUnderTheTreeWhileTheTutorialIsUnfinished) {
    // Takes back the fixture's setting before the save is published, since the load decides
    // whether a gift lies there.
    Data().Tutorial.IsCompleted = false;
    PublishSave();
    EXPECT_FALSE(_gift->IsActive());
}

TEST_F(ChristmasTest, ThePauseMenuSilencesTheCarolsAndFireworksAndClosingItFollowsTheSoundSwitch) {
    // Settings::Instance() is used further down and needs a Settings object in the world.
    Make<Settings>();
    PublishSave();
    std::vector<const AudioSource*> sources{_gift->Owner().Parent()->Get<AudioSource>()};
    for (const Handle<AudioSource>& fireworks : _handler->Owner().GetAllInChildren<AudioSource>())
        sources.push_back(&*fireworks);
    // One source is the tree's, so more than one proves that fireworks were found and are covered
    // too.
    ASSERT_GT(sources.size(), 1u);
    const auto muted = [&] { return std::ranges::count_if(sources, [](auto* source) { return source->IsMuted(); }); };
    const auto count = static_cast<std::ptrdiff_t>(sources.size());
    EXPECT_EQ(muted(), 0);
    PauseUI::OnEnterPauseUI.Raise();
    EXPECT_EQ(muted(), count);
    PauseUI::OnExitPauseUI.Raise();
    EXPECT_EQ(muted(), 0);
    PauseUI::OnEnterPauseUI.Raise();
    // Sound is switched off while the pause is open, so leaving the pause must follow the switch
    // rather than the state before it.
    Settings::Instance()->UpdateSound(false);
    PauseUI::OnExitPauseUI.Raise();
    EXPECT_EQ(muted(), count);
    // A load with the sound off keeps them quiet too.
    PublishSave();
    EXPECT_EQ(muted(), count);
}

} // namespace
} // namespace sequora

namespace sequora {
namespace {

using namespace engine;

class HalloweenTest : public SaveTest {};

TEST_F(HalloweenTest, TheLastPumpkinWinsThePrizeBookedAsHalloweenAndAClaimedHuntShowsItNoMore) {
    std::vector<Handle<HalloweenDestroyableObject>> pumpkins;
    for (int index = 0; index < 2; ++index) pumpkins.emplace_back(Built("Pumpkin", HalloweenDestroyableObject::Build));
    Built(
        "HalloweenEventHandler", [&](Object & object) -> auto& {
            return HalloweenEventHandler::Build(object, pumpkins);
        });
    SeasonPrizeWindow& window = Built(
        "SeasonPrizeWindow",
        [](Object & object) -> auto& { return SeasonPrizeWindow::Build(object, SeasonTypes::Halloween); });
    RunFrames();
    PublishSave();
    // Subscribed after the load, so that the list holds just the two kills: (1, 2), then (2, 2).
    Recorder<int, int> counter(HalloweenEventHandler::OnUpdateCounter);
    for (const Handle<HalloweenDestroyableObject>& pumpkin : pumpkins) static_cast<IHittable&>(*pumpkin).Kill(true);
    EXPECT_EQ(counter.Calls, (std::vector{std::make_tuple(1, 2), std::make_tuple(2, 2)}));
    RunFrames();
    ASSERT_TRUE(window.IsShown());
    window.OnClaimButtonClicked();
    EXPECT_TRUE(Data().Halloween.IsEventComplete);
    ASSERT_EQ(Data().DayResult.Profits.size(), 1u);
    EXPECT_EQ(Data().DayResult.Profits[0].Type, ProfitTypes::Halloween);
    EXPECT_EQ(Data().DayResult.Profits[0].Amount, SeasonSettings::Load().HalloweenReward.Amount);
    // Targets brought back and broken again after the claim tally, but offer nothing.
    for (const Handle<HalloweenDestroyableObject>& pumpkin : pumpkins) pumpkin->Activate();
    // The hunt is complete in the save by now, so killing the last pumpkin again must not reopen
    // the window.
    for (const Handle<HalloweenDestroyableObject>& pumpkin : pumpkins) static_cast<IHittable&>(*pumpkin).Kill(true);
    RunFrames();
    EXPECT_FALSE(window.IsShown());
}

TEST_F(HalloweenTest, APumpkinBurstsIntoPulpNoWiderThanAFewPumpkinsAndItFalls) {
    HalloweenDestroyableObject& pumpkin = Built("Pumpkin", HalloweenDestroyableObject::Build);
    const ParticleSystem* burst = pumpkin.Owner().GetInChildren<ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    // Size.y is a width, so half of it counts towards the reach. EndSize scales it, and max(1,
    // EndSize) keeps the starting width for bits that shrink: a size of 0.1 with an EndSize of 0.5
    // still adds 0.05.
    const ParticleLook& look = burst->Look;
    // The farthest a bit can get, flying its fastest for its longest life without a drag to slow it.
    const float reach = look.Radius + look.Speed.y * look.Lifetime.y + look.Size.y * std::max(1.0f, look.EndSize) / 2;
    EXPECT_LT(reach, 0.7f); // the pumpkin itself is 0.36 m across
    EXPECT_GT(look.Gravity, 0.5f);
    EXPECT_GE(look.Burst, 12);
}

} // namespace
} // namespace sequora

namespace sequora {
namespace {

using namespace engine;

class GiftSignalTest : public SaveTest {};

TEST_F(GiftSignalTest, AnUnpushedBoxLidOnlyFallsAndSpinsAndEverySuitcasePartTurnsSolid) {
    Object& box = Object::Create("Box");
    box.SetPosition(Vec3(0, 2, 0));
    // Below the lid, so that the falling lid touches nothing.
    BoxCollider& boxCollider = box.Add<BoxCollider>(Vec3(0.4f), Vec3(0, -1.5f, 0));
    Object& lid = box.AddChild("Lid");
    // Lid and colliders start held still and switched off, so that the checks after OpenSignal see
    // a change it made.
    RigidBody& body = lid.Add<RigidBody>(Motion::Kinematic, 0.3f);
    body.SetUseGravity(false);
    BoxCollider& lidCollider = lid.Add<BoxCollider>(Vec3(0.4f, 0.05f, 0.4f));
    boxCollider.SetEnabled(false);
    lidCollider.SetEnabled(false);
    Animator& opening = lid.Add<Animator>("season/gift_open");
    // With the animator off, the signal comes from the test's own call and not from the animation.
    opening.SetEnabled(false);
    auto& handler = lid.Add<GiftBoxAnimationHandler>(
        opening, GiftBoxAnimationHandler::Parts{.Lid = body, .LidCollider = lidCollider, .Box = box});
    Recorder<> signal(handler.OnOpenGiftBoxSignal);
    RunFrames();
    handler.OpenSignal();
    EXPECT_EQ(signal.Count(), 1);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(body.UsesGravity());
    EXPECT_TRUE(lidCollider.IsEnabled());
    EXPECT_TRUE(boxCollider.IsEnabled());
    lid.Detach();
    RunFor(0.2f);
    EXPECT_LT(body.Velocity().y, 0);
    // No push was given, so the sideways speed stays zero while gravity pulls the lid down; the
    // spin comes from the signal itself.
    EXPECT_FLOAT_EQ(body.Velocity().x, 0);
    EXPECT_FLOAT_EQ(body.Velocity().z, 0);
    EXPECT_GT(glm::length(body.AngularVelocity()), 0);

    Object& suitcase = Object::Create("Suitcase");
    Object& top = suitcase.AddChild("Top");
    Object& bottom = suitcase.AddChild("Bottom");
    // This collider sits one level below the top part, so the handler has to search the part's
    // children, while the bottom carries its collider itself.
    BoxCollider& topCollider = top.AddChild("Hinge").Add<BoxCollider>();
    BoxCollider& bottomCollider = bottom.Add<BoxCollider>();
    topCollider.SetEnabled(false);
    bottomCollider.SetEnabled(false);
    Animator& unlatching = suitcase.Add<Animator>("season/gift_open");
    unlatching.SetEnabled(false);
    auto& opened = suitcase.Add<GiftSuitcaseAnimationHandler>(unlatching, top, bottom);
    opened.OpenSignal();
    EXPECT_TRUE(topCollider.IsEnabled());
    EXPECT_TRUE(bottomCollider.IsEnabled());
}

} // namespace
} // namespace sequora

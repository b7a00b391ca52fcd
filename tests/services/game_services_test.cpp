/*
 * Checks how PlayStoreServicesHandler turns play into achievements, leaderboard scores and review
 * requests. Gameplay classes raise static events; the handler updates counters in
 * Data().Analytics, reports achievements to the scripted service and records them in the save once
 * the service accepts. The service answers in later frames, so tests run frames before reading
 * results. Most tests sign in first, because reports made before that are dropped, and reviews
 * follow a ten-minute wait of their own.
 */
#include "combat/fight/boss_reward_chest.h"
#include "combat/hittable.h"
#include "combat/horde/horde_spawner.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons_list.h"
#include "economy/daily/daily_reward_save_data.h"
#include "economy/daily/daily_reward_system.h"
#include "economy/daily/daily_reward_window.h"
#include "economy/levels/level_up_window.h"
#include "economy/levels/player_level_settings.h"
#include "economy/shop/good_data.h"
#include "economy/shop/shop.h"
#include "engine/core/enum.h"
#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "foundation/global_constants.h"
#include "foundation/money/global_events_manager.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/bribe_money_collectable.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/health/symptom_object.h"
#include "npc/npc.h"
#include "npc/npc_manager.h"
#include "platform/scripted_game_services.h"
#include "platform/scripted_services.h"
#include "player/health/health_kit_interactable.h"
#include "player/tools/spray_handler.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/thermometers_handler.h"
#include "services/game_services_settings.h"
#include "services/play_store_services_handler.h"
#include "support/save_test.h"

#include "ui/feedback/inspection_feedback_ui.h"
#include "ui/tutorial/tutorial.h"
#include "zones/camp/camp_energy_generator.h"
#include "zones/camp/camp_house_resource_ui.h"
#include "zones/camp/camp_zone.h"
#include "zones/checkpoint/guard.h"
#include "zones/checkpoint/next_button_ui.h"
#include "zones/destruction/destroy_ragdoll_zone.h"
#include "zones/lab/lab_vaccine_pickup.h"
#include "zones/lab/laboratory.h"
#include "zones/sequora/clear_sequora_button.h"
#include "zones/sequora/sequora_upgrade_zone.h"
#include <set>

namespace sequora {
namespace {

using enum AchievementNames;

/// A target of one kind, which nothing hits.
class Target final : public engine::Behaviour, public IHittable {
public:
    // The kind is what the kill handlers sort victims by, so a test picks a boss or a horde zombie
    // here without building a real enemy. The remaining overrides are fixed answers that satisfy
    // the interface.
    explicit Target(HittableKind kind) : _kind(kind) {}
    bool IsFatalHit(const engine::Collider&, float) const override { return true; }
    void AddForceToRagdoll(engine::Collider&, engine::Vec3, float) override {}
    void TryToAffectHit(engine::Collider&, engine::Vec3, float) override {}
    void Kill(bool) override {}
    bool IsImmutable() const override { return false; }
    bool IsDead() const override { return false; }
    bool IsHeadShot(const engine::Collider&) const override { return false; }
    HittableKind Kind() const override { return _kind; }

private:
    HittableKind _kind;
};

/// A weapon of one model, held by nobody.
class HeldWeapon final : public Weapon {
public:
    // Set up from the shipped weapons list, so a kill carries the same model data that the handler
    // sees in play.
    explicit HeldWeapon(WeaponTypes type) { SetUp(WeaponsListSO::Load().Get(type)); }
};

class GameServicesTest : public SaveTest {
protected:
    // The scripted service has to be installed before the handler is built and starts its
    // countdown to the sign-in.
    GameServicesTest() {
        InstallScriptedServices();
        _handler = PlayStoreServicesHandler::Build(engine::Object::Create("PlayStoreServicesHandler"));
    }

    /// Signs in, as the handler does 3 s after it starts.
    void SignIn() { RunFor(GameServicesSettings::Load().SignInDelay + 0.1f); }
    PlayStoreServicesHandler& Handler() { return *_handler; }
    static ScriptedGameServices& Services() { return ScriptedGameServices::Current(); }
    // Looks in the saved list, not at what was sent: a report that was refused or is still waiting
    // for its answer gives false.
    static bool Has(AchievementNames achievement) {
        const auto& reported = Data().Analytics.Achievements;
        return std::ranges::find(reported, achievement) != reported.end();
    }
    // A missing entry makes at() throw, so an achievement without an identifier in the settings
    // fails the test loudly.
    static std::string IdOf(AchievementNames achievement) {
        return GameServicesSettings::Load().Achievements.at(achievement);
    }
    /// A behaviour for an event to carry, on an object that never wakes.
    template <class T, class... Args> static T& Dormant(Args&&... arguments) {
        // Deactivated before the component is added, so that its start-up code does not run. The
        // events need a valid reference to carry, not a working object.
        engine::Object& object = engine::Object::Create("Dormant");
        object.SetActive(false);
        return object.Add<T>(std::forward<Args>(arguments)...);
    }
    static void Repeat(int times, const std::function<void()>& raise) {
        for (int index = 0; index < times; ++index) raise();
    }

    // Held as a member so that the achievement loop can point it at a new handler after restarting
    // the game.
    engine::Handle<PlayStoreServicesHandler> _handler;
};

TEST_F(GameServicesTest, TheFirstReviewWaitsTenMinutesOfPlayAndTheNextTenMore) {
    SignIn();
    Data().Tutorial.IsCompleted = true;
    // Asked for only seconds into the game, so the ten-minute wait turns it down.
    Handler().CallRateUs();
    RunFrames(3);
    EXPECT_EQ(Services().ReviewsLaunched, 0);
    RunFor(600);
    // Going to bed is one of the events that ask for a review, here standing in for a direct call.
    BedStation::OnStartSleep.Raise();
    RunFrames(3);
    EXPECT_EQ(Services().ReviewsLaunched, 1);
    // 599 s and a few frames since the last review stay just under the 600 s wait; the 2 s added
    // below cross it.
    RunFor(599);
    Handler().CallRateUs();
    RunFrames(3);
    EXPECT_EQ(Services().ReviewsLaunched, 1);
    RunFor(2);
    Handler().CallRateUs();
    RunFrames(3);
    EXPECT_EQ(Services().ReviewsLaunched, 2);
}

TEST_F(GameServicesTest, ASavedDayTwelveCatchesUpTheDaysUpToTenOnAFreshInstall) {
    SignIn();
    // Day 12 has passed the marks for days 1 to 5 and 10 but not 15. Loading the save must hand
    // out the passed ones without a new-day event for them.
    Data().Day.Number = 12;
    PublishSave();
    RunFrames(2);
    const std::vector<AchievementNames> days{Day1, Day2, Day3, Day4, Day5, Day10};
    for (const AchievementNames day : days) {
        EXPECT_TRUE(Has(day)) << engine::EnumName(day);
        EXPECT_THAT(Services().Reported, testing::Contains(IdOf(day)));
    }
    EXPECT_FALSE(Has(Day15));
    // An equal count rules out repeated reports and any other achievement slipping in.
    EXPECT_EQ(Services().Reported.size(), days.size());
}

TEST_F(GameServicesTest, ALoadCatchesUpTheCampTheLaboratoryTheBedsAndTheTopTools) {
    SignIn();
    Data().FirstEnterCampTutorial = true;
    Data().FirstEnterLabTutorial = true;
    // A camp of size 12 counts as having its beds at the maximum, as it also does in the trigger
    // table below.
    Data().Camp.Size = 12;
    // The second model is raised rather than the first, so the catch-up has to look beyond index
    // 0.
    Data().Shop.Thermometers.Levels[1] = GlobalConstants::NewToolsMaxUpgradeLevel;
    PublishSave();
    RunFrames(2);
    for (const AchievementNames achievement : {OpenCamp, OpenLab, UpgradeBedstomax, UpgradeThermometertomax})
        EXPECT_TRUE(Has(achievement)) << engine::EnumName(achievement);
    EXPECT_FALSE(Has(UpgradeScannertomax));
}

TEST_F(GameServicesTest, AnAchievementIsKeptOnlyOnceTheServiceHasTakenIt) {
    // A request made before the sign-in is dropped, not queued: the report count further down does
    // not include it.
    Handler().OpenAchievement(ClearSequora);
    EXPECT_THAT(Services().Reported, testing::IsEmpty()) << "not signed in";
    SignIn();
    // The service still notes the report but answers with a refusal, so the achievement stays out
    // of the save and can be tried again.
    Services().TakesReports = false;
    Handler().OpenAchievement(ClearSequora);
    RunFrames(2);
    EXPECT_FALSE(Has(ClearSequora));
    Services().TakesReports = true;
    // Two triggers before the answer make one report, recorded once.
    Handler().OpenAchievement(ClearSequora);
    ClearSequoraButton::OnClearSequora.Raise();
    RunFrames(2);
    EXPECT_TRUE(Has(ClearSequora));
    EXPECT_EQ(std::ranges::count(Data().Analytics.Achievements, ClearSequora), 1);
    // One refused report and one accepted one. The two triggers just above shared a single request
    // because the first was still waiting for its answer.
    EXPECT_EQ(std::ranges::count(Services().Reported, IdOf(ClearSequora)), 2);
    // Already in the save, so no further report goes out and the count stays at 2.
    Handler().OpenAchievement(ClearSequora);
    EXPECT_EQ(std::ranges::count(Services().Reported, IdOf(ClearSequora)), 2);
}

TEST_F(GameServicesTest, ARankIsAskedForAtMostOnceAMinute) {
    SignIn();
    // The board has 30 entries with the player in place 7.
    Services().FillBoard(30, 7);
    std::vector<int> ranks;
    Handler().GetPlayerRank(Handler().LeaderboardId(), [&](int rank) { ranks.push_back(rank); });
    RunFrames(2);
    // No frame runs before the check, so this answer must come at once from the remembered rank;
    // the request count stays at 1.
    Handler().GetPlayerRank(Handler().LeaderboardId(), [&](int rank) { ranks.push_back(rank); });
    EXPECT_EQ(ranks, (std::vector<int>{7, 7}));
    EXPECT_EQ(Handler().RankRequests(), 1);
    RunFor(61);
    // Rank 0 stands for a player who is not on the board, and the caller gets -1 for it. The
    // remembered 7 has expired after 61 s, so the service is asked again.
    Services().PlayerRank = 0;
    Handler().GetPlayerRank(Handler().LeaderboardId(), [&](int rank) { ranks.push_back(rank); });
    RunFrames(2);
    EXPECT_EQ(ranks.back(), -1);
    EXPECT_EQ(Handler().RankRequests(), 2);
}

TEST_F(GameServicesTest, TheScoreIsTheSymptomsFoundAndGoesOutOnlyWhenSignedIn) {
    Data().Analytics.SymptomsDetected = 41;
    Handler().UpdateLeaderboardRank();
    // The call made while signed out sends nothing and leaves nothing behind to send later: the
    // list holds a single 41 afterwards.
    EXPECT_THAT(Services().Scores, testing::IsEmpty());
    SignIn();
    Handler().UpdateLeaderboardRank();
    EXPECT_EQ(Services().Scores, (std::vector<long long>{41}));
}

TEST_F(GameServicesTest, APerfectRowCountsOnlyAfterTheTutorialAndBreaksOnAFlaw) {
    SignIn();
    // A perfect day during the tutorial leaves the row at 0.
    InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(true);
    EXPECT_EQ(Data().Analytics.PerfectRow, 0);
    Data().Tutorial.IsCompleted = true;
    // Four perfect days, a flaw, then four more. Without the reset the row would have passed five
    // by the second batch; with it the row stands at 4, and the one raised below completes it.
    Repeat(4, [] { InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(true); });
    InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(false);
    Repeat(4, [] { InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(true); });
    RunFrames(2);
    EXPECT_TRUE(Has(PerfectDay));
    EXPECT_FALSE(Has(PerfectDay5inaRow));
    InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(true);
    RunFrames(2);
    EXPECT_TRUE(Has(PerfectDay5inaRow));
}

/// How each achievement is reached, with the shipped settings.
struct Trigger {
    AchievementNames Achievement;
    // Receives the live save, so a trigger can prepare counters or flags before it raises its
    // event.
    std::function<void(SaveData&)> Reach;
};

/// The first model of the category, upgraded to its top level.
GoodData ToolAtItsTop(ShopCategories category, ShopCategoryData& models) {
    GoodData good;
    good.Category = category;
    good.Good.ModelNumber = 0;
    // The good names only its category and model, so the level has to be in the save before the
    // upgrade event is raised.
    models.Levels[0] = GlobalConstants::NewToolsMaxUpgradeLevel;
    return good;
}

// Builds a table with one trigger per achievement, checks that the table covers the whole enum,
// then plays each trigger in a freshly started game.
TEST_F(GameServicesTest, EveryAchievementIsReachedByItsTrigger) {
    // The number is captured by value because the returned function runs long after this call has
    // ended.
    const auto day = [](int number) { return [number](SaveData&) { DayManager::OnNewDay.Raise(number); }; };
    const auto killWith = [](WeaponTypes type) {
        // The weapon is made when the trigger runs, not when the table is built: the loop restarts
        // the game before it calls Reach, and an earlier object would belong to the game that
        // ended.
        return [type](SaveData&) { Weapon::OnKillByWeapon.Raise(Dormant<HeldWeapon>(type)); };
    };
    // Bribe5 is given six bribes below, since five are not enough; the test of the counters one
    // short of their thresholds pins that down.
    const auto collectBribes = [](int count) {
        return [count](SaveData&) {
            BribeMoneyCollectable& bribe = Dormant<BribeMoneyCollectable>();
            Repeat(count, [&] { BribeMoneyCollectable::OnCollectBribe.Raise(bribe); });
        };
    };
    const auto killZombies = [](int count) {
        return [count](SaveData&) {
            // A real NPC is needed here: a kill counts as a zombie through the infected state of
            // the NPC, not through a target's kind.
            NPC& npc = NPCManager::Build(engine::Object::Create("NPCManager")).GenerateNPC();
            npc.SetZombieState();
            Repeat(count, [&] { Weapon::OnKillHittable.Raise(npc); });
        };
    };
    const auto killBosses = [](int count) {
        return [count](SaveData&) {
            Target& boss = Dormant<Target>(HittableKind::Boss);
            // The same boss is raised repeatedly, so the handler counts kill events and does not
            // look for distinct victims.
            Repeat(count, [&] { Weapon::OnKillHittable.Raise(boss); });
        };
    };
    const std::vector<Trigger> triggers{
        {CompleteTutorial, [](SaveData&) { Tutorial::OnFinishTutorial.Raise(); }},
        {Day1, day(1)},
        {Day2, day(2)},
        {Day3, day(3)},
        {Day4, day(4)},
        {Day5, day(5)},
        {Day10, day(10)},
        {Day15, day(15)},
        {Day20, day(20)},
        {Day30, day(30)},
        {Day40, day(40)},
        {Day50, day(50)},
        {Day100, day(100)},
        {Day200, day(200)},
        {Day500, day(500)},
        {Sequora500,
         [](SaveData& data) {
             // The night count is written straight to its goal, and the new day is the moment at
             // which the handler checks it.
             data.Analytics.NightInSequoraNPC = 500;
             DayManager::OnNewDay.Raise(1);
         }},
        {UseDestroyer, [](SaveData&) { DestroyRagdollZone::OnDestroyNPC.Raise(); }},
        {DestroyZone50, [](SaveData&) { Repeat(50, [] { DestroyRagdollZone::OnDestroyNPC.Raise(); }); }},
        {InspectBaggage, [](SaveData&) { NPCBaggageInteractable::OnOpenBaggage.Raise(); }},
        {Confiscate100, [](SaveData&) { Repeat(100, [] { BaggageCollectable::OnConfiscateContraband.Raise(); }); }},
        {Bribe, collectBribes(1)},
        {Bribe5, collectBribes(6)},
        {UpgradeSequoratomax, [](SaveData&) { SequoraUpgradeZone::OnUpgradeSequoraToMax.Raise(); }},
        {UpgradeGeneratortomax, [](SaveData&) { CampEnergyGenerator::OnUpgradeGeneratorToMax.Raise(); }},
        {UpgradeMedstomax,
         [](SaveData&) { CampHouseResourceUI::OnUpgradeCampResourceToMax.Raise(CampResourceTypes::Aid); }},
        {UpgradeFoodtomax,
         [](SaveData&) { CampHouseResourceUI::OnUpgradeCampResourceToMax.Raise(CampResourceTypes::Food); }},
        {UpgradeWatertomax,
         [](SaveData&) { CampHouseResourceUI::OnUpgradeCampResourceToMax.Raise(CampResourceTypes::Water); }},
        {Evacuate50,
         [](SaveData&) {
             Repeat(50, [] { GlobalEventsManager::OnEarn.Raise(ProfitTypes::CampConvoy_Sick, CurrencyData::Soft(1)); });
         }},
        {Evacuate100happy,
         [](SaveData&) {
             // Happy and sick evacuations share the earning event and differ by profit type, so
             // they fill separate counters with goals of 100 and 50.
             Repeat(100,
                    [] { GlobalEventsManager::OnEarn.Raise(ProfitTypes::CampConvoy_Happy, CurrencyData::Soft(1)); });
         }},
        {UpgradeScannertomax,
         [](SaveData& data) { Shop::OnUpgrade.Raise(ToolAtItsTop(ShopCategories::Scanners, data.Shop.Scanners), {}); }},
        {UpgradeThermometertomax,
         [](SaveData& data) {
             Shop::OnUpgrade.Raise(ToolAtItsTop(ShopCategories::Thermometers, data.Shop.Thermometers), {});
         }},
        {UpgradeStethoscopetomax,
         [](SaveData& data) {
             Shop::OnUpgrade.Raise(ToolAtItsTop(ShopCategories::Stethoscopes, data.Shop.Stethoscopes), {});
         }},
        {UpgradeBedstomax,
         [](SaveData& data) {
             // The beds are reached through the catch-up on load, so the camp size has to be set
             // before the load event is raised.
             data.Camp.Size = 12;
             SaveSystem::OnLoadSave.Raise(data);
         }},
        {ClearSequora, [](SaveData&) { ClearSequoraButton::OnClearSequora.Raise(); }},
        {Next100, [](SaveData&) { Repeat(100, [] { NextButtonUI::OnNextButton.Raise(); }); }},
        {MeasureTemperature50, [](SaveData&) { Repeat(50, [] { ThermometersHandler::OnFinishMeasuring.Raise(); }); }},
        {UseSpray, [](SaveData&) { Spray::OnUseSpray.Raise(); }},
        {UseSyringe, [](SaveData&) { Syringe::OnUseSyringe.Raise(); }},
        {VaccineLifeSaver, [](SaveData&) { Vaccine::OnUseVaccineOnHealthy.Raise(); }},
        {CollectVaccine, [](SaveData&) { LabVaccinePickup::OnCollectVaccine.Raise(); }},
        {MeasureLungs50, [](SaveData&) { Repeat(50, [] { StethoscopeHandler::OnFinishListening.Raise(); }); }},
        {UseAidKit50, [](SaveData&) { Repeat(50, [] { HealthKitInteractable::OnHeal.Raise(); }); }},
        {PerfectDay,
         [](SaveData& data) {
             // Without the finished tutorial, a perfect day is ignored.
             data.Tutorial.IsCompleted = true;
             InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(true);
         }},
        {PerfectDay5inaRow,
         [](SaveData& data) {
             data.Tutorial.IsCompleted = true;
             Repeat(5, [] { InspectionFeedbackUI::OnFinishDayPerfectResult.Raise(true); });
         }},
        {OpenCamp, [](SaveData&) { CampZone::OnFirstCampTutorial.Raise({}); }},
        {GuardsKillZombie, [](SaveData&) { Guard::OnGuardKillNPC.Raise(); }},
        {OpenLab, [](SaveData&) { Laboratory::OnFirstLabTutorial.Raise(engine::Object::Create("LabPoint")); }},
        {KillZombie, killZombies(1)},
        {Kill50Zombies, killZombies(50)},
        {KillBoss, killBosses(1)},
        {Kill10Bosses, killBosses(10)},
        {KillBat, killWith(WeaponTypes::Melee_Bat)},
        {KillCatana, killWith(WeaponTypes::Melee_Katana)},
        {KillShotgun, killWith(WeaponTypes::Shotgun_SawOff)},
        {KillAutorifle, killWith(WeaponTypes::Rifle_M4)},
        {KillFlamethrower, killWith(WeaponTypes::Flamethrower_Extra)},
        // Bows raise no weapon event: an arrow's kill is theirs.
        {KillArcher, [](SaveData&) { Projectile::OnKillHittable.Raise(Dormant<Target>(HittableKind::HordeZombie)); }},
        {DefeatHorde,
         [](SaveData&) {
             // The start of a horde comes first: it opens the stretch in which a heal would spoil
             // Unstoppable.
             HordeSpawner::OnInitializeHorde.Raise("Horde");
             HordeSpawner::OnDefeatHorde.Raise();
         }},
        {Unstoppable,
         [](SaveData&) {
             // The same sequence as for DefeatHorde earns both achievements, because nobody heals
             // between start and defeat.
             HordeSpawner::OnInitializeHorde.Raise("Horde");
             HordeSpawner::OnDefeatHorde.Raise();
         }},
    };
    // insert reports false for a value already present, which catches an achievement listed twice.
    std::set<AchievementNames> covered;
    for (const Trigger& trigger : triggers)
        EXPECT_TRUE(covered.insert(trigger.Achievement).second) << engine::EnumName(trigger.Achievement);
    // Ties the table to the enum: an achievement added without a trigger here makes the sizes
    // differ.
    EXPECT_EQ(covered.size(), engine::EnumValues<AchievementNames>.size());
    for (const Trigger& trigger : triggers) {
        // Starting over clears the counters and achievements, so a trigger cannot pass on what an
        // earlier one left behind, such as Day1 being reached again by Sequora500.
        RestartGame();
        InstallScriptedServices();
        _handler = PlayStoreServicesHandler::Build(engine::Object::Create("PlayStoreServicesHandler"));
        // The new handler has to sign in again, or the report would be dropped.
        SignIn();
        trigger.Reach(Data());
        // Gives the service time to accept the report; the achievement reaches the save only after
        // that.
        RunFrames(2);
        EXPECT_TRUE(Has(trigger.Achievement)) << engine::EnumName(trigger.Achievement);
    }
}

TEST_F(GameServicesTest, EachCounterStopsOneShortOfItsThreshold) {
    SignIn();
    BribeMoneyCollectable& bribe = Dormant<BribeMoneyCollectable>();
    // Five bribes are one short, as Bribe5 falls on the sixth.
    Repeat(5, [&] { BribeMoneyCollectable::OnCollectBribe.Raise(bribe); });
    // For DestroyZone50 and the other four counters, 49 is one below the lowest goal among them.
    // Next100 needs 100 in the trigger table, so its 49 lies well under.
    Repeat(49, [] { DestroyRagdollZone::OnDestroyNPC.Raise(); });
    Repeat(49, [] { NextButtonUI::OnNextButton.Raise(); });
    Repeat(49, [] { ThermometersHandler::OnFinishMeasuring.Raise(); });
    Repeat(49, [] { HealthKitInteractable::OnHeal.Raise(); });
    Repeat(49, [] { StethoscopeHandler::OnFinishListening.Raise(); });
    RunFrames(2);
    for (const AchievementNames achievement :
         {Next100, MeasureTemperature50, MeasureLungs50, UseAidKit50, Bribe5, DestroyZone50})
        EXPECT_FALSE(Has(achievement)) << engine::EnumName(achievement);
    // Shows that the events did arrive and were counted, so the missing achievements are due to
    // the thresholds and not to a lost subscription.
    EXPECT_EQ(Data().Analytics.NextCounter, 49);
}

TEST_F(GameServicesTest, OnlyBossesAndInfectedNPCsCountAsKillsAndAHealCostsUnstoppable) {
    SignIn();
    NPC& healthy = NPCManager::Build(engine::Object::Create("NPCManager")).GenerateNPC();
    // A healthy NPC is no zombie kill, so the counter must stay at 0.
    Weapon::OnKillHittable.Raise(healthy);
    Target& horde = Dormant<Target>(HittableKind::HordeZombie);
    // 60 is more than the 50 kills that Kill50Zombies asks for, so counting horde zombies by
    // mistake would show up.
    Repeat(60, [&] { Weapon::OnKillHittable.Raise(horde); });
    // The Deagle is a weapon whose kill must earn nothing; the single achievement expected at the
    // end confirms it.
    Weapon::OnKillByWeapon.Raise(Dormant<HeldWeapon>(WeaponTypes::Pistol_Deagle));
    HordeSpawner::OnInitializeHorde.Raise("Horde");
    Data().Health = 0.6f;
    // A heal during the horde, with health below full, costs Unstoppable. Health goes back to 1
    // before the defeat, so the loss comes from the heal itself and not from the health at the
    // end.
    HealthKitInteractable::OnHeal.Raise();
    Data().Health = 1;
    HordeSpawner::OnDefeatHorde.Raise();
    RunFrames(2);
    EXPECT_EQ(Data().Analytics.KillNPCounter, 0);
    EXPECT_EQ(Data().Analytics.KillBossCounter, 0);
    EXPECT_TRUE(Has(DefeatHorde));
    EXPECT_FALSE(Has(Unstoppable));
    // DefeatHorde stands alone, so none of the kills above opened anything.
    EXPECT_EQ(Data().Analytics.Achievements.size(), 1u);
}

TEST_F(GameServicesTest, TheGoodMomentsOfPlayAskForAReview) {
    const std::vector<std::pair<const char*, std::function<void()>>> moments{
        {"the fight's chest", [] { BossRewardChest::OnOpenBossRewardChest.Raise(); }},
        {"the night", [] { BedStation::OnStartSleep.Raise(); }},
        {"a purchase in the shop", [] { Shop::OnBuy.Raise(GoodData(), CurrencyData::Soft(10)); }},
        {"a spent spray can", [] { Spray::OnUseSpray.Raise(); }},
        {"a syringe", [] { Syringe::OnUseSyringe.Raise(); }},
    };
    // The ten minutes have passed, which leaves the unfinished tutorial as the reason why the
    // night asks for nothing.
    RunFor(601);
    BedStation::OnStartSleep.Raise();
    RunFrames(3);
    EXPECT_EQ(Services().ReviewsLaunched, 0) << "a night of the training asks for nothing";
    Data().Tutorial.IsCompleted = true;
    int expected = 0;
    for (const auto& [moment, raise] : moments) {
        // Waits out the ten minutes before each moment, so the spacing between reviews cannot hide
        // a moment that fails to ask.
        RunFor(601);
        raise();
        RunFrames(3);
        // The count must rise by exactly one per moment, so an event that asks twice or not at all
        // is caught by name.
        EXPECT_EQ(Services().ReviewsLaunched, ++expected) << moment;
    }
}

TEST_F(GameServicesTest, TheDailyRewardAsksForAReviewOnlyOnceItsThirdDayIsNext) {
    DailyRewardSystem::Build(engine::Object::Create("DailyRewardSystem"));
    int expected = 0;
    for (const int day : {0, 1, 2, 3}) {
        // Written before each claim, so the result does not depend on how far the previous claim
        // moved the day on.
        Data().DailyReward.ActiveDayNumber = day;
        RunFor(601);
        DailyRewardWindow::OnClaimDailyRewardClick.Raise();
        RunFrames(3);
        // Days count from 0, so 2 is the third day: claims on 0 and 1 ask for nothing, claims on 2
        // and 3 do. The tutorial is left unfinished here, so this request does not wait for it as
        // the night does.
        if (day >= 2) ++expected;
        EXPECT_EQ(Services().ReviewsLaunched, expected) << "claimed on day " << day;
    }
}

TEST_F(GameServicesTest, EverySymptomFoundRaisesTheScore) {
    SymptomObject& symptom = Dormant<SymptomObject>();
    // There is no sign-in in this test: symptoms are counted in the save while offline, and the
    // score is sent from that count later.
    Repeat(3, [&] { SymptomObject::OnSuccessDetection.Raise(symptom); });
    EXPECT_EQ(Data().Analytics.SymptomsDetected, 3);
}

} // namespace
} // namespace sequora

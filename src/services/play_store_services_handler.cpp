/*
 * Listens to events from all over the game, counts them in the saved statistics and turns the
 * counts into achievements. A counting handler raises its counter, has OpenWhen compare it with a
 * threshold, and leaves the report to OpenAchievement, which writes an achievement into the save
 * only after the service has taken it. Loading a save runs the tests that can be answered from the
 * record alone, without waiting for an event. Review prompts and rank lookups are held back by
 * clocks of their own, and the service answers both through callbacks.
 */
#include "services/play_store_services_handler.h"

#include "combat/boss/boss.h"
#include "combat/fight/boss_reward_chest.h"
#include "combat/hittable.h"
#include "combat/horde/horde_spawner.h"
#include "combat/weapons/projectile.h"
#include "combat/weapons/weapon.h"
#include "economy/shop/shop.h"
#include "economy/shop/sleep_upgrade_page.h"
#include "engine/core/enum.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/bed_station.h"
#include "foundation/day_manager.h"
#include "foundation/money/global_events_manager.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "npc/baggage/baggage_collectable.h"
#include "npc/baggage/bribe_money_collectable.h"
#include "npc/baggage/npc_baggage_interactable.h"
#include "npc/health/symptom_object.h"
#include "npc/npc.h"
#include "platform/game_services.h"
#include "player/health/health_kit_interactable.h"
#include "player/tools/spray_handler.h"
#include "player/tools/stethoscope_handler.h"
#include "player/tools/syringe.h"
#include "player/tools/thermometers_handler.h"
#include "services/game_services_settings.h"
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

#include <algorithm>

using namespace engine;

namespace sequora {
namespace {

using enum AchievementNames;

platform::GameServices& Services() { return platform::GameServices::Current(); }

// Looks the record up at each call instead of keeping a reference, because loading may replace it.
// OpenAchievement and UpdateLeaderboardRank make sure that there is a save system before they come
// here.
AnalyticsData& Statistics() { return SaveSystem::Data().Analytics; }

/// The day achievements, each with the day number from which it is earned.
constexpr std::pair<int, AchievementNames> DayThresholds[] = {
    {1, Day1},   {2, Day2},   {3, Day3},   {4, Day4},   {5, Day5},     {10, Day10},   {15, Day15},
    {20, Day20}, {30, Day30}, {40, Day40}, {50, Day50}, {100, Day100}, {200, Day200}, {500, Day500},
};

/// The tools whose upgrade to the top has an achievement.
constexpr std::pair<ShopCategories, AchievementNames> ToolMaxima[] = {
    {ShopCategories::Scanners, UpgradeScannertomax},
    {ShopCategories::Thermometers, UpgradeThermometertomax},
    {ShopCategories::Stethoscopes, UpgradeStethoscopetomax},
};

// Gives null for a category without a case. The callers dereference the result untested, which
// holds because they pass only the categories of ToolMaxima; a new row there needs a case here.
const ShopCategoryData* CategoryOf(const ShopData& shop, ShopCategories category) {
    switch (category) {
    case ShopCategories::Scanners: return &shop.Scanners;
    case ShopCategories::Thermometers: return &shop.Thermometers;
    case ShopCategories::Stethoscopes: return &shop.Stethoscopes;
    default: return nullptr;
    }
}

/// The camp's living places when every house is at its largest.
constexpr int FullCampSize = 12;

} // namespace

// The settings are fetched here once; the sign-in, the review prompt, the achievements and the
// leaderboard all read them through this pointer without a null test.
PlayStoreServicesHandler& PlayStoreServicesHandler::Build(Object& object) {
    PlayStoreServicesHandler& handler = object.Add<PlayStoreServicesHandler>();
    handler._settings = &GameServicesSettings::Load();
    return handler;
}

void PlayStoreServicesHandler::OnEnable() {
    Listen(SaveSystem::OnLoadSave, &PlayStoreServicesHandler::OnLoadSave);
    Listen(Tutorial::OnFinishTutorial, [this] { OpenAchievement(CompleteTutorial); });
    Listen(DayManager::OnNewDay, &PlayStoreServicesHandler::OnNewDay);
    // A review is asked for where the player has just had something good: the night's end, a purchase in the
    // shop, a spent spray can and a syringe's sure answer; the daily reward and the skills ask by themselves.
    Listen(BedStation::OnStartSleep, [this] {
        // Not in the first nights of the training: the player has not yet seen the game.
        if (SaveSystem::Data().Tutorial.IsCompleted) CallRateUs();
    });
    // Requests from several events may fall close together; the cooldown in CallRateUs lets only
    // one of them through.
    Listen(Shop::OnBuy, &PlayStoreServicesHandler::CallRateUs);
    Listen(Spray::OnUseSpray, [this] {
        OpenAchievement(UseSpray);
        CallRateUs();
    });
    Listen(Syringe::OnUseSyringe, [this] {
        OpenAchievement(UseSyringe);
        CallRateUs();
    });
    Listen(Vaccine::OnUseVaccineOnHealthy, [this] { OpenAchievement(VaccineLifeSaver); });
    Listen(LabVaccinePickup::OnCollectVaccine, [this] { OpenAchievement(CollectVaccine); });
    Listen(DestroyRagdollZone::OnDestroyNPC, &PlayStoreServicesHandler::OnUseCorpseDestroyer);
    Listen(NPCBaggageInteractable::OnOpenBaggage, [this] { OpenAchievement(InspectBaggage); });
    Listen(BaggageCollectable::OnConfiscateContraband, &PlayStoreServicesHandler::OnConfiscate);
    Listen(BribeMoneyCollectable::OnCollectBribe, &PlayStoreServicesHandler::OnCollectBribe);
    Listen(GlobalEventsManager::OnEarn, &PlayStoreServicesHandler::OnEarn);
    // Upgrades come from two places, the shop and the sleep page, and both go through the same
    // test. The price is of no interest to it.
    Listen(Shop::OnUpgrade, [this](const GoodData& good, CurrencyData) { OnUpgrade(good); });
    Listen(SleepUpgradePage::OnUpgrade, [this](const GoodData& good, CurrencyData) { OnUpgrade(good); });
    Listen(ClearSequoraButton::OnClearSequora, [this] { OpenAchievement(ClearSequora); });
    Listen(SequoraUpgradeZone::OnUpgradeSequoraToMax, [this] { OpenAchievement(UpgradeSequoratomax); });
    Listen(CampEnergyGenerator::OnUpgradeGeneratorToMax, [this] { OpenAchievement(UpgradeGeneratortomax); });
    Listen(CampHouseResourceUI::OnUpgradeCampResourceToMax, &PlayStoreServicesHandler::OnUpgradeCampResourceToMax);
    Listen(CampZone::OnFirstCampTutorial, [this] { OpenAchievement(OpenCamp); });
    Listen(Guard::OnGuardKillNPC, [this] { OpenAchievement(GuardsKillZombie); });
    Listen(Laboratory::OnFirstLabTutorial, [this] { OpenAchievement(OpenLab); });
    Listen(NextButtonUI::OnNextButton, &PlayStoreServicesHandler::OnNext);
    Listen(ThermometersHandler::OnFinishMeasuring, &PlayStoreServicesHandler::OnFinishMeasuring);
    // The counter is raised before it is compared, so a saved 49 becomes 50 and opens the
    // achievement at this very event.
    Listen(StethoscopeHandler::OnFinishListening,
           [this] { OpenWhen(++Statistics().StethoscopeCounter >= 50, MeasureLungs50); });
    Listen(HealthKitInteractable::OnHeal, &PlayStoreServicesHandler::OnHeal);
    Listen(InspectionFeedbackUI::OnFinishDayPerfectResult, &PlayStoreServicesHandler::OnFinishDayPerfectResult);
    Listen(SymptomObject::OnSuccessDetection, &PlayStoreServicesHandler::OnSuccessDetection);
    // One shot can raise two events: this one judges what was killed, the next one what it was
    // killed with.
    Listen(Weapon::OnKillHittable, &PlayStoreServicesHandler::OnKillHittable);
    Listen(Weapon::OnKillByWeapon, &PlayStoreServicesHandler::OnKillByWeapon);
    // Only the bows fire projectiles, and their kills raise no weapon event of their own.
    Listen(Projectile::OnKillHittable, [this](IHittable& target) {
        OnKillHittable(target);
        OpenAchievement(KillArcher);
    });
    Listen(HordeSpawner::OnInitializeHorde, &PlayStoreServicesHandler::OnInitializeHorde);
    Listen(HordeSpawner::OnDefeatHorde, &PlayStoreServicesHandler::OnDefeatHorde);
    // The fight's chest asks for a review as it opens.
    Listen(BossRewardChest::OnOpenBossRewardChest, &PlayStoreServicesHandler::CallRateUs);
}

void PlayStoreServicesHandler::Start() {
    StartRoutine(VLQLibrary::DelayedCall([this] { LoginGooglePlayGames(); }, _settings->SignInDelay));
}

// A failed sign-in changes nothing here. The other methods ask IsSignedIn each time they need it,
// so a later success takes effect without further steps.
void PlayStoreServicesHandler::LoginGooglePlayGames() {
    Services().Authenticate([](bool isSignedIn) {
        if (isSignedIn) Services().Activate();
    });
}

bool PlayStoreServicesHandler::IsSignedIn() const { return Services().IsAuthenticated(); }

const std::string& PlayStoreServicesHandler::LeaderboardId() const { return _settings->LeaderboardAndroidCode; }

// Measures from the last request that got past the cooldown. With a cooldown of 600 seconds a call
// at 400 is dropped, since the clock starts at 0; one at 650 goes through, and the next can do so
// from 1250 on.
void PlayStoreServicesHandler::CallRateUs() {
    const float now = Time::Now();
    if (now - _lastCallRateUsTime < _settings->MinCallRateUsCooldown) return;
    // Noted before the service answers, so a request that ends without a prompt uses up the
    // cooldown as well.
    _lastCallRateUsTime = now;
    Services().RequestReviewFlow([](bool mayAsk) {
        if (mayAsk) Services().LaunchReviewFlow([] {});
    });
}

// Leaves early without a save system, for an achievement already in the record, and for one whose
// report is still on its way. Handlers can therefore call it at each event without keeping track
// themselves.
void PlayStoreServicesHandler::OpenAchievement(AchievementNames achievement) {
    if (!SaveSystem::Instance() ||
        std::ranges::find(Statistics().Achievements, achievement) != Statistics().Achievements.end() ||
        _reporting.contains(achievement))
        return;
    // Looked up ahead of the sign-in test, so an achievement needs its id in the settings even
    // while the player is signed out.
    const std::string& id = _settings->Achievements.at(achievement);
    log::Info("<color=yellow>Achievement Unlocked</color>: {} : {}", EnumName(achievement), id);
    if (!IsSignedIn()) return;
    // Must come before the report: if the service answered within the call, an entry made
    // afterwards would never be erased and would block the achievement for the rest of the run.
    _reporting.insert(achievement);
    // Reports full progress at once, since the counting is done in the save. The handle lets the
    // callback notice that the handler has gone before the answer came.
    Services().ReportProgress(id, 100.0, [self = Handle<PlayStoreServicesHandler>(*this), achievement](bool isTaken) {
        if (!self) return;
        self->_reporting.erase(achievement);
        // Only a report that the service took is kept; a failed one is tried again by the next trigger. The record
        // is asked for anew, since a load may have replaced it meanwhile.
        std::vector<AchievementNames>& reported = Statistics().Achievements;
        // The search is repeated because the record loaded in the meantime may already hold the
        // achievement.
        if (isTaken && std::ranges::find(reported, achievement) == reported.end()) reported.push_back(achievement);
    });
}

void PlayStoreServicesHandler::OpenWhen(bool reached, AchievementNames achievement) {
    if (reached) OpenAchievement(achievement);
}

// Covers what the record itself can prove. The other counters are not tested here, but they are
// compared with >=, so the next event of their kind opens an achievement that is overdue.
void PlayStoreServicesHandler::OnLoadSave(SaveData& data) {
    // What was earned before this install, or while signed out, is caught up.
    OpenWhen(data.Tutorial.IsCompleted, CompleteTutorial);
    OnNewDay(data.Day.Number);
    for (const auto& [category, achievement] : ToolMaxima) {
        const ShopCategoryData& models = *CategoryOf(data.Shop, category);
        // Either of the first two models at its maximum is enough; they need not both be there.
        OpenWhen(models.IsModelOnMax(0) || models.IsModelOnMax(1), achievement);
    }
    // Nothing else in this class opens this one, so a camp that reaches full size during play is
    // noticed here at the next load.
    OpenWhen(data.Camp.Size == FullCampSize, UpgradeBedstomax);
    OpenWhen(data.FirstEnterCampTutorial, OpenCamp);
    OpenWhen(data.FirstEnterLabTutorial, OpenLab);
}

// Goes through every threshold up to the day, not just the one that equals it, so that skipped
// days are made good. Day 12 opens Day1 to Day5 and Day10; those already recorded drop out in
// OpenAchievement.
void PlayStoreServicesHandler::OnNewDay(int day) {
    for (const auto& [threshold, achievement] : DayThresholds) OpenWhen(day >= threshold, achievement);
    // The counter is only read here, so the test runs once for each new day and each load.
    OpenWhen(Statistics().NightInSequoraNPC >= 500, Sequora500);
}

// The first use opens one achievement and the fiftieth another. The increment sits in the
// argument, so the count goes on whether or not the threshold is reached.
void PlayStoreServicesHandler::OnUseCorpseDestroyer() {
    OpenAchievement(UseDestroyer);
    OpenWhen(++Statistics().UseCorpseDestroyer >= 50, DestroyZone50);
}

void PlayStoreServicesHandler::OnCollectBribe() {
    OpenAchievement(Bribe);
    // More than five: the sixth bribe, as the achievement has always counted.
    OpenWhen(++Statistics().BribeCollected >= 6, Bribe5);
}

void PlayStoreServicesHandler::OnUpgradeCampResourceToMax(CampResourceTypes type) {
    switch (type) {
    case CampResourceTypes::Aid: OpenAchievement(UpgradeMedstomax); return;
    case CampResourceTypes::Food: OpenAchievement(UpgradeFoodtomax); return;
    case CampResourceTypes::Water: OpenAchievement(UpgradeWatertomax); return;
    }
}

void PlayStoreServicesHandler::OnConfiscate() {
    OpenWhen(++Statistics().ConfiscateContrabandCounter >= 100, Confiscate100);
}

// Counts convoy events and ignores their amounts; other kinds of profit leave at once. A happy
// convoy raises both counters, a sick or healthy one just the first.
void PlayStoreServicesHandler::OnEarn(ProfitTypes type, CurrencyData) {
    using enum ProfitTypes;
    if (type != CampConvoy_Sick && type != CampConvoy_Healthy && type != CampConvoy_Happy) return;
    OpenWhen(++Statistics().EvacuateCounter >= 50, Evacuate50);
    if (type == CampConvoy_Happy) OpenWhen(++Statistics().HappyEvacuateCounter >= 100, Evacuate100happy);
}

// Goods outside ToolMaxima match no row and do nothing. The level is read from the saved shop, not
// from the event, so the save must already hold the upgrade when the event is raised.
void PlayStoreServicesHandler::OnUpgrade(const GoodData& good) {
    for (const auto& [category, achievement] : ToolMaxima)
        if (good.Category == category)
            OpenWhen(CategoryOf(SaveSystem::Data().Shop, category)->IsModelOnMax(good.Good.ModelNumber), achievement);
}

void PlayStoreServicesHandler::OnNext() { OpenWhen(++Statistics().NextCounter >= 100, Next100); }

void PlayStoreServicesHandler::OnFinishMeasuring() {
    OpenWhen(++Statistics().ThermometerCounter >= 50, MeasureTemperature50);
}

void PlayStoreServicesHandler::OnHeal() {
    OpenWhen(++Statistics().AidCounter >= 50, UseAidKit50);
    // Marks the fight as one with healing. Without it, a player who began with 80, fell to 50 and
    // healed back to 80 would pass the comparison in OnDefeatHorde.
    _playerHealth = -1;
}

// Serves weapon and projectile kills alike. The first kill of a kind opens one achievement and the
// running total another: 10 for bosses, 50 for zombies.
void PlayStoreServicesHandler::OnKillHittable(IHittable& target) {
    AnalyticsData& statistics = Statistics();
    switch (target.Kind()) {
    case HittableKind::Boss:
        ++statistics.KillBossCounter;
        OpenAchievement(KillBoss);
        OpenWhen(statistics.KillBossCounter >= 10, Kill10Bosses);
        return;
    case HittableKind::NPC:
        // Horde zombies are no NPCs, and a healthy NPC's death earns nothing.
        if (const auto* npc = dynamic_cast<const NPC*>(&AsBehaviour(target)); npc && npc->IsZombie()) {
            ++statistics.KillNPCounter;
            OpenAchievement(KillZombie);
            OpenWhen(statistics.KillNPCounter >= 50, Kill50Zombies);
        }
        return;
    case HittableKind::HordeZombie:
    case HittableKind::Destroyable: return;
    }
}

// Variants of a weapon share one achievement, and pistols have none. With no default case, a
// compiler can warn about a weapon type added without a decision here.
void PlayStoreServicesHandler::OnKillByWeapon(const Weapon& weapon) {
    using enum WeaponTypes;
    switch (weapon.Type()) {
    case Melee_Bat: OpenAchievement(KillBat); break;
    case Melee_Katana: OpenAchievement(KillCatana); break;
    case Shotgun_SawOff:
    case Shotgun_Shotgun: OpenAchievement(KillShotgun); break;
    case Rifle_AK47:
    case Rifle_M4: OpenAchievement(KillAutorifle); break;
    case Flamethrower:
    case Flamethrower_Extra: OpenAchievement(KillFlamethrower); break;
    case Bow_Bow:
    case Bow_Crossbow: OpenAchievement(KillArcher); break;
    case Pistol_Default:
    case Pistol_Deagle: break;
    }
}

// Taken afresh for each horde, which also clears the mark that healing in an earlier fight has
// left.
void PlayStoreServicesHandler::OnInitializeHorde() { _playerHealth = SaveSystem::Data().Health; }

void PlayStoreServicesHandler::OnDefeatHorde() {
    OpenAchievement(DefeatHorde);
    // Compares the health at both ends of the fight: 80 and 80 opens it, 80 and 75 does not.
    OpenWhen(SaveSystem::Data().Health == _playerHealth, Unstoppable);
}

void PlayStoreServicesHandler::OnFinishDayPerfectResult(bool perfect) {
    // Days of the training neither lengthen the row nor break it.
    if (!SaveSystem::Data().Tutorial.IsCompleted) return;
    AnalyticsData& statistics = Statistics();
    if (!perfect) {
        // The row must be unbroken: after four perfect days and a poor one, five more are needed.
        statistics.PerfectRow = 0;
        return;
    }
    OpenAchievement(PerfectDay);
    OpenWhen(++statistics.PerfectRow >= 5, PerfectDay5inaRow);
}

// Raises the leaderboard score in the save; sending it is left to UpdateLeaderboardRank.
void PlayStoreServicesHandler::OnSuccessDetection(SymptomObject&) { ++Statistics().SymptomsDetected; }

void PlayStoreServicesHandler::UpdateLeaderboardRank() {
    if (!IsSignedIn() || !SaveSystem::Instance()) return;
    // Sends the whole total, not the gain since the last report, so a report that fails is made up
    // for by the next one.
    Services().ReportScore(Statistics().SymptomsDetected, _settings->LeaderboardAndroidCode,
                           [](bool isTaken) { log::Info("{}", isTaken ? "Отправка удалась" : "Отправка не удалась"); });
}

// Answers in one of three ways: from the cache while it is fresh, with -1 when signed out, or
// later from the service. In the first two the callback runs before this method returns, so a
// caller must be ready for that. The callback must not be empty.
void PlayStoreServicesHandler::GetPlayerRank(const std::string& leaderboardId, std::function<void(int)> callback) {
    const float now = Time::Now();
    if (now - _lastUpdateLeaderboardTime < _settings->MinUpdateInterval) return callback(_cachedRank);
    if (!IsSignedIn()) {
        // The signed-out answer is cached like any other, so a sign-in shows in the rank only
        // after the interval has passed.
        _cachedRank = -1;
        _lastUpdateLeaderboardTime = now;
        return callback(-1);
    }
    ++_rankRequests;
    Services().LoadScores(leaderboardId, 1,
                          [self = Handle<PlayStoreServicesHandler>(*this),
                           callback = std::move(callback)](std::optional<platform::LeaderboardScores> answer) {
                              // Once the handler is gone the answer is dropped and the callback is
                              // not called.
                              if (!self) return;
                              // The interval runs from the arrival of the answer, not from the
                              // request.
                              self->_lastUpdateLeaderboardTime = Time::Now();
                              // The order matters: the answer itself is tested before its members
                              // are read. A failed load and a player without a score both come out
                              // as -1.
                              const bool isRanked = answer && answer->IsSuccess && answer->PlayerScore;
                              self->_cachedRank = isRanked ? answer->PlayerScore->Rank : -1;
                              callback(self->_cachedRank);
                          });
}

} // namespace sequora

/*
 * Gathers the features' records, the player's gauges and a set of one-time flags into a single
 * value that is stored and loaded as a whole. The initial values here and in the records describe
 * a game that has not been played yet, so each default has to make sense on the first day.
 * PlantEatenDay shows this: days count from 0, so it starts at -1, which matches no day, whereas 0
 * would mean that the berries had been eaten on the first one.
 */
#pragma once

#include "combat/fight/boss_fight_save_data.h"
#include "combat/weapon_rent_save_data.h"
#include "combat/weapons_save_data.h"
#include "economy/collectables/supply_crates_save_data.h"
#include "economy/daily/daily_reward_save_data.h"
#include "economy/levels/player_level_save_data.h"
#include "economy/seasons/season_save_data.h"
#include "economy/shop/shop_data.h"
#include "foundation/money/day_results_save_data.h"
#include "foundation/money/player_resource_data.h"
#include "foundation/save/day_save_data.h"
#include "foundation/save/play_sessions_data.h"
#include "foundation/settings/settings_data.h"
#include "monetization/ads_data.h"
#include "monetization/offer_watch_behaviour_data.h"
#include "monetization/purchases_data.h"
#include "monetization/skip_ads_save_data.h"
#include "npc/npc_list_save_data.h"
#include "player/player_location_data.h"
#include "player/tools/tools_save_data.h"
#include "services/analytics_data.h"
#include "ui/tutorial/tutorial_data.h"
#include "zones/camp/camp_zone_save_data.h"
#include "zones/destruction/destroy_ragdoll_zone_data.h"
#include "zones/elimination_zone_save_data.h"
#include "zones/lab/lab_save_data.h"
#include "zones/sequora_zone_save_data.h"

namespace sequora {

/// The whole saved game. Each feature owns its own records here and rebuilds itself from them when a save is
/// loaded. A load replaces this object, so ask SaveSystem for it each time and keep no reference into it.
struct SaveData {
    TutorialData Tutorial;
    // Its Number counts from 0, and PlantEatenDay is a day on the same count.
    DaySaveData Day;
    NPCListSaveData NPC;
    PlayerLocationData Location;
    PlayerResourceData Resources;
    ToolsSaveData Tools;
    WeaponsSaveData Weapons;
    ShopData Shop;
    AdsData Ads;
    PurchasesData IAP;
    SettingsData Settings;
    AnalyticsData Analytics;
    CampZoneSaveData Camp;
    SequoraZoneSaveData Sequora;
    EliminationZoneSaveData Elimination;
    DayResultsSaveData DayResult;
    PlayerLevelSaveData PlayerLevel;
    DailyRewardSaveData DailyReward;
    // The index of the current run's entry is not stored with the list. After a load, the next
    // update therefore adds a new entry at the end and leaves those of earlier runs as they were.
    PlaySessionsData Sessions;
    OfferWatchBehaviourData OfferBehaviour;
    WeaponRentSaveData WeaponRent;
    BossFightSaveData BossFight;
    HalloweenSaveData Halloween;
    DestroyRagdollZoneData DestroyZone;
    SkipAdsSaveData SkipAds;
    LabSaveData Lab;
    ChristmasSaveData Christmas;

    // The player's gauges; 1 is full.
    bool UVIsActive = false;
    // True from the start, in step with the full stamina below; the other flags in this struct
    // start out false.
    bool UVIsReady = true;
    float UVStamina = 1;
    // Starts at 0, unlike the other gauges, which start full.
    float UVRestore = 0;
    float Health = 1;
    float Spray = 1;

    // What happens only once: mostly hints that have been shown.
    bool InventoryTutorialCompleted = false;
    // These flags are false until the event has happened. A flag that is missing from the field
    // list would be false again after a load, and its hint could show a second time.
    bool UnderAttackTutorialCompleted = false;
    bool ChooseWeaponTutorialCompleted = false;
    bool ShootTutorialCompleted = false;
    bool HealthPanelTutorialCompleted = false;
    bool BaggageContrabandTutorialCompleted = false;
    bool BaggageSymptomTutorialCompleted = false;
    bool ThermometerTutorialCompleted = false;
    bool StethoscopeTutorialCompleted = false;
    bool FirstThermometerSymptomPointer = false;
    bool FirstEnterCampTutorial = false;
    bool HowToBuyFoodTutorial = false;
    bool HowToBuyAidTutorial = false;
    bool HowToBuyWaterTutorial = false;
    bool HowToBuyCampEnergyTutorial = false;
    bool HowToExpandCampTutorial = false;
    bool HowToExpandSequoraTutorial = false;
    bool HowToUseSprayTutorial = false;
    bool HowToUseSyringeTutorial = false;
    bool HowToUseVaccineTutorial = false;
    // Not named as a hint, but kept and stored in the same way as the flags around it.
    bool IsBloodMode = false;
    bool IsFreeBribeCollected = false;
    bool HowToDestroyCorpseTutorial = false;
    bool FirstEnterLabTutorial = false;
    bool ShowWeaponPointer = false;
    bool CollectFirstWeapon = false;
    // A feature's record like those at the top, with defaults of its own.
    SupplyCratesSaveData SupplyCrates;
    /// The day on which the yard's berries were last eaten; they grow again by the next.
    int PlantEatenDay = -1;

    // Names the members that are stored. A new member has to be added here as well as declared
    // above, or it will fall back to its default when a save is loaded. The list follows the order
    // of the declarations, which makes a gap easier to spot.
    ENGINE_FIELDS(Tutorial, Day, NPC, Location, Resources, Tools, Weapons, Shop, Ads, IAP, Settings, Analytics, Camp,
                  Sequora, Elimination, DayResult, PlayerLevel, DailyReward, Sessions, OfferBehaviour, WeaponRent,
                  BossFight, Halloween, DestroyZone, SkipAds, Lab, Christmas, UVIsActive, UVIsReady, UVStamina,
                  UVRestore, Health, Spray, InventoryTutorialCompleted, UnderAttackTutorialCompleted,
                  ChooseWeaponTutorialCompleted, ShootTutorialCompleted, HealthPanelTutorialCompleted,
                  BaggageContrabandTutorialCompleted, BaggageSymptomTutorialCompleted, ThermometerTutorialCompleted,
                  StethoscopeTutorialCompleted, FirstThermometerSymptomPointer, FirstEnterCampTutorial,
                  HowToBuyFoodTutorial, HowToBuyAidTutorial, HowToBuyWaterTutorial, HowToBuyCampEnergyTutorial,
                  HowToExpandCampTutorial, HowToExpandSequoraTutorial, HowToUseSprayTutorial, HowToUseSyringeTutorial,
                  HowToUseVaccineTutorial, IsBloodMode, IsFreeBribeCollected, HowToDestroyCorpseTutorial,
                  FirstEnterLabTutorial, ShowWeaponPointer, CollectFirstWeapon, SupplyCrates, PlantEatenDay)
};

} // namespace sequora

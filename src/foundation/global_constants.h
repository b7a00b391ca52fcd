#pragma once

/// Numbers that the whole game shares and that are not tuning.
namespace sequora::GlobalConstants {

// Standard delays and animation lengths, in seconds
inline constexpr float AnimationDuration20 = 2.0f;
inline constexpr float AnimationDuration10 = 1.0f;
inline constexpr float AnimationDuration05 = 0.5f;
inline constexpr float AnimationDuration02 = 0.2f;

// Tools and the shop
inline constexpr int NewToolsMaxUpgradeLevel = 10;
/// The model number of a tool's bought variant; 0 is the basic model.
inline constexpr int IAPModelNumber = 1;
inline constexpr int ModelsAmount = 7;
inline constexpr int TextureIndexOffset = 1;
/// How many recently shown starter offers are remembered.
inline constexpr int LastStarterOfferMemory = 2;

// Progression
inline constexpr int SkillsAmount = 4;
inline constexpr int MaxPlayerLevel = 160;
inline constexpr int MaxSkillLevel = MaxPlayerLevel / SkillsAmount;
/// The least number of real hours between two daily rewards.
inline constexpr int MinHoursDistanceToSetNewDay = 2;

// Distances
/// From world units to the metres that a pointer shows.
inline constexpr float MetersCoef = 1.15f;
/// How near a body must be for a hand tool to reach it.
inline constexpr float DistanceToRaycastNPCCapsule = 1.5f;

// Combat
inline constexpr float FullHP = 100;
inline constexpr float BossFullHP = 2000;
/// Normalises the horde coefficient of the strongest weapon owned.
inline constexpr float MaxWeaponCoefficient = 10.3f;
/// The impulse that gives a horde zombie its full push back.
inline constexpr float MaxImpulse = 17;

// What each building draws from the camp's generator
inline constexpr int ResourceDefaultGeneratorLoad = 2;
inline constexpr int CampDefaultGeneratorLoad = 2;
inline constexpr int SequoraDefaultGeneratorLoad = 4;

// Civilians
/// How many recent names are remembered, so that they do not repeat.
inline constexpr int NamesMemoryQueueSize = 7;
/// The clothes index of a piece that is not worn.
inline constexpr int NO_CLOTHES = -1;
inline constexpr int HatsCount = 5;
inline constexpr int GlassesCount = 7;
inline constexpr int MasksCount = 2;

} // namespace sequora::GlobalConstants

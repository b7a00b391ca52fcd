#pragma once

// The names of these values are parts of text keys and are stored in saves, misspellings included.

namespace sequora {

/// What an earning was for.
enum class ProfitTypes {
    EliminateInfected,
    EliminateSuspiciousInfected,
    ClearSequoraInfected,
    KillInfected,
    KillSupsiciousInfected,
    ConfiscateContraband,
    ConfiscateContrabandNotDetected,
    DetectSymptom,
    CampConvoy_Sick,
    CampConvoy_Healthy,
    CampConvoy_Happy,
    ConfiscateDefaultDetected,
    KillInfectedAttacked,
    KillZombieBoss,
    Halloween,
    CorpseDestroy,
    ComboBonus,
    DailyReward,
    VaccineSaved,
    Christmas,
    ChristmasTreeGift,
    DefeatHorde,
};

/// What a penalty or a running cost was for.
enum class LossesTypes {
    EliminateSupsiciousHealthy,
    EliminateHealthy,
    DecontaminateSuspiciousInfected,
    DecontaminateInfected,
    ClearSequoraHealthy,
    KillSupsiciousHealthy,
    KillHealthy,
    ConfiscateDefault,
    ConfiscateDefaultNotDetected,
    NotConfiscateContraband,
    SequoraZoneCostPermanent,
    SequoraZoneCostPerNPC,
    CampZoneCostPermanent,
    CampZoneCostPerNPC,
    HealthPenalty,
};

/// A notice of the night summary. A countdown travels with the days left; the rest with 0 unless noted.
enum class NewDayEventTypes {
    ConvoySuccess,
    ConvoyFail, ///< With the evacuees needed.
    SequoraFail,
    DayToPistol,
    QueueSize,   ///< With the length of today's queue.
    NewDayComes, ///< With the day's number as the player sees it.
    DaysToConvoy,
    DayToBaggage,
    DayToThermometer,
    TodayPistol,
    TodayBaggage,
    TodayThermometer,
    DayToStethoscope,
    TodayStethoscope,
    DayToCamp,
    TodayCamp,
    DayToZombieBoss,
    TodayZombieBoss,
    DayToSpray,
    TodaySpray,
    DayToSyringe,
    TodaySyringe,
    DayToDestroyZone,
    TodayDestroyZone,
    WaterSupply,
    FoodSupply,
    MedicineSupply,
    DayToLab,
    TodayLab,
    DayToHorde,
    TodayHorde,
};

} // namespace sequora

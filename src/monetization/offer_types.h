#pragma once

// The five families of offers. A value is the offer's index in its list and in the purchase record.

namespace sequora {

enum class SpecialOfferType {
    RemoveAds,
    RemoveAdsExtra,
    Money,
    MoneyKing,
    InfiniteUV,
    Armor,
    SpraysAndSyringes,
    Blood,
};

enum class StarterOfferType {
    Money1,
    Money2,
    Money3,
    Money4,
    Money5,
    Sprays,
    Syringes,
    SpraysAndSyringes,
    AllEliteTools,
    EliteThermometerAndStethoscope,
    Autorifles,
    Shotguns,
    Flamethrowers,
    Archers,
    Melees,
    AutoCampResources,
    BloodAndArmor,
};

enum class SmartOfferType {
    Smart_Offer_Start_1,
    Smart_Offer_Low_1,
    Smart_Offer_Low_2,
    Smart_Offer_Base_1,
    Smart_Offer_Base_2,
    Smart_Offer_High_1,
    Smart_Offer_High_2,
    Smart_Offer_High_3,
    Smart_Offer_High_4,
    Smart_Offer_High_5,
    Smart_Offer_Great_1,
    Smart_Offer_Great_2,
    Smart_Offer_Mega_1,
    Smart_Offer_Mega_2,
    Smart_Offer_Giga,
};

enum class InitialOfferType { Premium };

enum class SubscriptionOfferType { Premium };

} // namespace sequora

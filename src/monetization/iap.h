#pragma once

#include "combat/weapon_types.h"
#include "foundation/singleton_behaviour.h"
#include "player/tools/tool_types.h"

#include <string>

namespace sequora {

/// Grants what bought products give.
class IAP final : public SingletonBehaviourDontDestroy<IAP> {
public:
    /// After every completed purchase, with its currency, price, item type, item id and cart type.
    static inline engine::Event<const std::string&, float, const std::string&, const std::string&, const std::string&>
        OnInApp;
    static inline engine::Event<> OnBuyInfiniteUV;
    static inline engine::Event<> OnBuyArmor;
    static inline engine::Event<> OnBuyCampAutoResources;
    /// A tool model was opened, or consumables were added.
    static inline engine::Event<ToolTypes> OnBuyTools;
    static inline engine::Event<WeaponTypes> OnBuyWeapon;
    static inline engine::Event<float> OnBuySubscription;
    static inline engine::Event<float> OnBuyInitialOfferBoosterEnergy;
};

} // namespace sequora

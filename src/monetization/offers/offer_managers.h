#pragma once

#include "economy/shop/shop_types.h"
#include "engine/scene/behaviour.h"
#include "foundation/money/currency_data.h"
#include "monetization/offer_types.h"
#include "monetization/offers/offer_data.h"
#include "monetization/offers/offer_settings.h"

#include <functional>

#include <limits>
#include <optional>
#include <vector>

// The managers of the five families of offers. Each decides when its offer comes up, fills its window, sells the
// offer when the buy button is pressed, grants it and shows the purchase confirmation, whose button closes the
// offer's window.

namespace sequora {

class BuyInformationUI;
class IHittable;
class InitialOfferUI;
class OfferWindow;
class SmartOffersUI;
class SpecialOffersUI;
class StarterOffersUI;
class SubscriptionOfferUI;
struct SaveData;

/// What the families share: the purchase, and the confirmation after it.
class OfferManager : public engine::Behaviour {
protected:
    void Wire(OfferWindow& window, BuyInformationUI& buyInfo);
    void OnEnable() override;
    /// Buys `product`; once it is bought, `grant` runs and the confirmation shows.
    void Purchase(ShopProductNames product, float price, std::function<void()> grant);
    void OnBuyInfoClose();
    virtual void BuyClick() = 0;

    engine::Handle<OfferWindow> _window;
    engine::Handle<BuyInformationUI> _buyInfoUI;
    bool _isBuying = false;
};

class SpecialOffers final : public OfferManager {
public:
    /// The extra-money button was pressed inside a shop: the currency shop opens instead of an offer.
    static inline engine::Event<ResourceTypes> OnCallToOpenCurrencyShop;

    static SpecialOffers& Build(engine::Object& object, SpecialOffersUI& window, BuyInformationUI& buyInfo);

    void TryToShowOffer(SpecialOfferType type, bool useChecks);
    bool IsReadyToShowOffer(SpecialOfferType type, bool useChecks) const;
    void ShowSpecialOffer(SpecialOfferType type);
    /// Money, or the bigger pack once money was bought, with no test.
    void OnNotEnoughCurrency();
    bool IsOfferShown() const { return _isSpecialOfferShowed; }

private:
    void OnEnable() override;
    void Start() override;
    void Init(SpecialOfferType type);
    void BuyClick() override;
    void OnInterstitialClosed();
    void TryToShowExtraMoneyOffer();
    void TryToShowRemoveAdsExtraOffer();
    void OnFullRestoreUVStamina();
    void OnUseConsumable();
    void OnKillHittable(IHittable& target);
    void TryToShowBloodLater();

    engine::Handle<SpecialOffersUI> _offerUI;
    const SpecialOffersList* _offersList = nullptr;
    const SpecialOfferSettings* _offersSettings = nullptr;
    const SpecialOfferDataObject* _currentBuyedOffer = nullptr;
    std::vector<float> _specialOfferShowTimes;
    std::vector<bool> _specialOfferShowFlags;
    float _lastShowedSpecialOfferTime = std::numeric_limits<float>::lowest();
    int _adsCount = 0;
    int _emptyUVStaminaCount = 0;
    bool _isShopActive = false;
    bool _isSpecialOfferShowed = false;
};

class StarterOffers final : public OfferManager {
public:
    static StarterOffers& Build(engine::Object& object, StarterOffersUI& window, BuyInformationUI& buyInfo);

    void TryToShowStarterOffer(SaveData& data);
    bool IsReadyToShowOffer(const SaveData& data) const;
    const StarterOfferDataObject& GenerateStarterOffer(const SaveData& data) const;
    bool IsReadyToShow(const SaveData& data, const StarterOfferDataObject& offer) const;
    static bool CheckOfferPriceIsNotTooLow(const SaveData& data, float offerPrice);
    static bool HasCurrencyLessThan(const SaveData& data, ResourceTypes type, int value);
    /// One of the best hinted candidates, or none when there are none.
    const StarterOfferDataObject* GetPriorityOffer(const SaveData& data,
                                                   const std::vector<const StarterOfferDataObject*>& offers) const;

private:
    void OnEnable() override;
    void Init(StarterOfferType type);
    void BuyClick() override;
    void Close();
    void OnPopupOfferClick(StarterOfferType type);
    int Score(const SaveData& data, const StarterOfferDataObject& offer) const;

    engine::Handle<StarterOffersUI> _offerUI;
    const StarterOffersList* _offersList = nullptr;
    const StarterOfferSettings* _offersSettings = nullptr;
    const StarterOfferDataObject* _currentBuyedOffer = nullptr;
    bool _isSmartOfferShowed = false;
    bool _isSpecialOfferShowed = false;
    bool _isDailyRewardShowed = false;
    bool _isShopShowed = false;
};

class SmartOffers final : public OfferManager {
public:
    /// The game brought a smart offer up by itself.
    static inline engine::Event<> OnShowSmartOffer;

    static SmartOffers& Build(engine::Object& object, SmartOffersUI& window, BuyInformationUI& buyInfo);

    void TryToShowSmartOffer(const SaveData& data);
    bool IsReadyToShowOffer(const SaveData& data) const;
    /// None when a cheap follow-up is left out.
    const SmartOfferDataObject* GenerateSmartOffer(const SaveData& data);

private:
    void OnEnable() override;
    void Init(SmartOfferType type);
    void BuyClick() override;
    void OnExitShop(ShopTypes type);
    void OnPopupOfferClick(SmartOfferType type);

    engine::Handle<SmartOffersUI> _offerUI;
    const SmartOffersList* _offers = nullptr;
    const SmartOfferSettings* _settings = nullptr;
    const SmartOfferDataObject* _currentBuyedOffer = nullptr;
    float _lastTimerShowedOffer = std::numeric_limits<float>::lowest();
    int _exitShopCounter = 0;
    bool _isSpecialOfferShowed = false;
};

class InitialOffer final : public OfferManager {
public:
    static inline engine::Event<> OnShowInitialOffer;

    static InitialOffer& Build(engine::Object& object, InitialOfferUI& window, BuyInformationUI& buyInfo);

    void TryToShowOffer(InitialOfferType type);
    bool IsReadyToShowOffer(InitialOfferType type) const;

private:
    void OnEnable() override;
    void OnFinishLoad(SaveData& data);
    void OnFinishTutorial();
    void BuyClick() override;

    engine::Handle<InitialOfferUI> _offerUI;
    const InitialOffersList* _offersList = nullptr;
    const InitialOfferSettings* _offersSettings = nullptr;
    const InitialOfferDataObject* _currentBuyedOffer = nullptr;
};

class SubscriptionOffer final : public OfferManager {
public:
    static inline engine::Event<> OnShowSubscriptionOffer;

    static SubscriptionOffer& Build(engine::Object& object, SubscriptionOfferUI& window, BuyInformationUI& buyInfo);

    void TryToShowOffer(SubscriptionOfferType type);
    bool IsReadyToShowOffer(SubscriptionOfferType type) const;

private:
    void OnEnable() override;
    void OnFinishLoad(SaveData& data);
    void OnSubscriptionButtonClick();
    void BuyClick() override;

    engine::Handle<SubscriptionOfferUI> _offerUI;
    const SubscriptionOffersList* _offersList = nullptr;
    const SubscriptionOfferSettings* _offersSettings = nullptr;
    const SubscriptionOfferDataObject* _currentBuyedOffer = nullptr;
};

/// Whether the player is in Russia, as the region check last found.
bool IsPlayerInRussia();

} // namespace sequora

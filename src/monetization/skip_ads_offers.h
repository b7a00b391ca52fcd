#pragma once

#include "monetization/placement_types.h"
#include "monetization/skip_ads_settings.h"
#include "ui/windows/window.h"

#include <limits>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace sequora {

class BuyInformationUI;

/// One pack's card in the window.
class SkipAdsPanel final : public engine::Behaviour {
public:
    static inline engine::Event<const SkipAdsOfferSO&> OnBuySkipAdsOfferClick;

    static SkipAdsPanel& Build(engine::Object& parent, int index);

    void Initialize(const SkipAdsOfferSO& offer);
    const SkipAdsOfferSO& Offer() const { return _offer; }

private:
    void OnEnable() override;
    void OnBuyClick();

    engine::Handle<engine::Text> _amount;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Text> _buyButtonPrice;
    SkipAdsOfferSO _offer;
};

/// The little shop of ticket packs, offered after rewarded payouts while the player holds none. The packs on offer
/// grow with those bought before.
class SkipAdsOffers final : public Window {
public:
    static SkipAdsOffers& Build(engine::Object& object, BuyInformationUI& buyInfo);

    bool IsReadyToShowOffer() const;
    /// Which packs, by how many were bought before.
    std::vector<SkipAdsTypes> GetOffersList() const;
    bool IsShown() const { return _isShown; }

    void Show() override;
    void Hide() override;

private:
    void OnEnable() override;
    void OnRewardFinished(RewardedPlacementTypes);
    void TryToShowSkipAdsOffers();
    void ShowSkipAdsOffer();
    void OnBuyClick(const SkipAdsOfferSO& offer);
    void OnBuyInfoClose();

    engine::Handle<BuyInformationUI> _buyInfoUI;
    engine::Handle<engine::Button> _closeButton;
    std::vector<engine::Handle<SkipAdsPanel>> _skipAdsPanels;
    const SkipAdsSettingsSO* _settings = nullptr;
    SkipAdsTypes _currentBuyedSkipAdsOffer = SkipAdsTypes::Small;
    float _lastShowedSkipAdsOfferTime = std::numeric_limits<float>::lowest();
    int _rewardedCount = 0;
    bool _isShown = false;
    bool _isBuying = false;
};

/// The HUD's ticket count, which flashes up whenever it changes.
class SkipAdsCounterPanel final : public engine::Behaviour {
public:
    static SkipAdsCounterPanel& Build(engine::Object& object);

private:
    void OnEnable() override;
    void OnUpdateSkipAdsAmount(int amount);
    engine::Routine UpdateCounterRoutine(int amount);
    void UpdateAmount(int amount);

    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Text> _skipAdsCounter;
    float _appearTime = 0.25f;
    float _showTime = 2;
    engine::RoutineHandle _showRoutine;
    int _lastAmount = 0;
};

} // namespace sequora

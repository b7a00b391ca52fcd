#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace sequora {

class CurrencyShopUI;
class ShopStation;

/// The heads-up button that opens the tools shop from anywhere. It shows once the publisher's "AppleReview" value
/// is not 0 and the tutorial is over, and stays shown.
class ShopButton final : public engine::Behaviour {
public:
    static ShopButton& Build(engine::Object& object, ShopStation& station);

    void OpenShopRemotely();
    bool IsShown() const;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void UpdateShopConfig();
    void UpdateButtonState();

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _image;
    engine::Handle<ShopStation> _shopStation;
    int _remoteConfigValue = 0;
};

/// The offer buttons under the shop button, shown on the same terms: one asks for the remove-ads offer, and one
/// opens the money overlay.
class ShopOfferButtons final : public engine::Behaviour {
public:
    /// The player asked to see the remove-ads offer.
    static inline engine::Event<> OnRemoveAdsButton;

    static ShopOfferButtons& Build(engine::Object& object, CurrencyShopUI& overlay);

    bool IsShown() const;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void UpdateShopConfig();
    void UpdateButtonState();

    engine::Handle<engine::Object> _container;
    engine::Handle<engine::Button> _removeAdsButton;
    engine::Handle<engine::Button> _extraCashButton;
    engine::Handle<CurrencyShopUI> _overlay;
    int _remoteConfigValue = 0;
};

} // namespace sequora

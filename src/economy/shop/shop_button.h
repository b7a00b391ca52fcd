#pragma once

#include "engine/scene/behaviour.h"

namespace engine {
class Button;
class Group;
class Image;
} // namespace engine

namespace sequora {

class CurrencyShopUI;
class ShopStation;

/// Heads-up buttons of the shop, which show once the publisher's "AppleReview" value is not 0 and the tutorial is
/// over, and then stay shown. Until the remote value is ready it is asked again every ten seconds, and until they
/// show the terms are looked at again every two.
class RemotelyShownButtons : public engine::Behaviour {
protected:
    void Start() override;
    /// From the enable hook: while a station's panel is open they stand back, as the pause button does, since
    /// they would stand over its close-up and no shop opens from a station.
    void StandBackAtStations();
    virtual void SetShown(bool isShown) = 0;

    engine::Handle<engine::Group> _group;

private:
    void UpdateShopConfig();
    void UpdateButtonState();

    int _remoteConfigValue = 0;
};

/// The heads-up button that opens the tools shop from anywhere.
class ShopButton final : public RemotelyShownButtons {
public:
    static ShopButton& Build(engine::Object& object, ShopStation& station);

    void OpenShopRemotely();
    bool IsShown() const;

private:
    void Awake() override;
    void OnEnable() override;
    void SetShown(bool isShown) override;

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _image;
    engine::Handle<ShopStation> _shopStation;
};

/// The offer buttons under the shop button, shown on the same terms: one asks for the remove-ads offer, and one
/// opens the money overlay.
class ShopOfferButtons final : public RemotelyShownButtons {
public:
    /// The player asked to see the remove-ads offer.
    static inline engine::Event<> OnRemoveAdsButton;

    static ShopOfferButtons& Build(engine::Object& object, CurrencyShopUI& overlay);

    bool IsShown() const;

private:
    void Awake() override;
    void OnEnable() override;
    void SetShown(bool isShown) override;

    engine::Handle<engine::Object> _container;
    engine::Handle<engine::Button> _removeAdsButton;
    engine::Handle<engine::Button> _extraCashButton;
    engine::Handle<CurrencyShopUI> _overlay;
};

} // namespace sequora

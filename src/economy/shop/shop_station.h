#pragma once

#include "economy/shop/shop_types.h"
#include "engine/audio/audio_clip.h"
#include "player/stations/mini_game.h"
#include "player/stations/mini_game_sound_system.h"

#include <vector>

namespace engine {
class Text;
}

namespace sequora {

/// A shop counter: the player steps up to it and shops through its window, which lasts for one visit.
class ShopStation : public MiniGame {
public:
    static inline engine::Event<ShopTypes> OnEnterShop;
    static inline engine::Event<ShopTypes> OnExitShop;

    /// On an object at the counter's anchor, which lies in the middle of its top; the sign's anchor is its board.
    static ShopStation& Build(engine::Object& object, ShopTypes type, engine::Object& signBoard);

    ShopStation() : MiniGame(MiniGames::Buy) {}

    ShopTypes ShopType() const { return _shopType; }
    /// Refused while any station is in use, so that no two windows take the same press.
    bool TryToEnterMiniGame() override;
    virtual void ExitShopStation();
    /// A smart offer came up: the next exit asks for no interstitial.
    void OnShowSmartOffer() { _isSmartOfferShowed = true; }
    bool IsSmartOfferShowed() const { return _isSmartOfferShowed; }
    /// The counter's kind under the crosshair, with the ring of things paid for.
    std::string GetCursorText() const override;
    CursorIconTypes GetCursorIconType() const override { return CursorIconTypes::IAP; }

protected:
    void OnEnable() override;
    void Start() override;
    void EnterMiniGameSetup() override;
    void OnExitButtonClicked() override { ExitShopStation(); }

    ShopTypes _shopType = ShopTypes::Tools;
    engine::Handle<engine::Text> _sign;
    std::string _signCode = "Shop_Logo_Sign";
    bool _isSmartOfferShowed = false;
    /// Some station, this one or another, is in use.
    bool _isAnyStationInUse = false;
};

/// The shop's sounds while the player is at a counter: each upgrade rings.
class ShopSoundSystem final : public MiniGameSoundSystem {
public:
    static ShopSoundSystem& Build(engine::Object& object);

    void OnUpgrade();

private:
    void OnEnable() override;

    std::vector<engine::AudioClip> _upgradeSounds;
};

/// The money counter: it opens the lasting money overlay instead of a window of its own.
class CurrencyShopStation final : public ShopStation {
public:
    static inline engine::Event<> OnEnterCurrencyShop;
    static inline engine::Event<> OnExitCurrencyShop;

    static CurrencyShopStation& Build(engine::Object& object, engine::Object& signBoard);

    void ExitShopStation() override;

private:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
};

} // namespace sequora

#pragma once

#include "engine/core/fields.h"
#include "engine/scene/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class JsonIn;
class Text;
} // namespace engine

namespace sequora::publisher {

/// The game's own full-screen ad, for when the network has none: another game's poster, a countdown, then a close
/// button. A tap on the poster opens that game's store page.
class LocalAd final : public engine::Behaviour {
public:
    /// One promoted game.
    struct Ads {
        std::string HorizontalSprite;
        std::string VerticalSprite;
        std::string ApplicationIdentifier;
        std::string MarketGameName;
        std::string MarketGameId;
        ENGINE_FIELDS(HorizontalSprite, VerticalSprite, ApplicationIdentifier, MarketGameName, MarketGameId)

        /// Empty without an identifier.
        std::string GetGameURL(const std::string& storePagePrefix) const;
        const std::string& GetSprite(bool vertical) const { return vertical ? VerticalSprite : HorizontalSprite; }
    };

    /// settings/services/local_ad.json
    struct Settings {
        float BlockAdTimeMax = 6;
        /// The identifier is added to it.
        std::string StorePagePrefix;
        std::vector<Ads> Games;
        ENGINE_FIELDS(BlockAdTimeMax, StorePagePrefix, Games)

        void Check(const engine::JsonIn& in) const;
    };

    static inline engine::Event<> OnHide;

    /// Makes the overlay on first use.
    static void Show();
    static LocalAd& Build(engine::Object& object, const Settings& settings);

    /// Closes it; the close button's.
    void Hide();
    /// The poster's.
    void GoToUrl();

    int Index() const { return _index; }

private:
    void OnEnable() override;
    void Update() override;
    void ShowInternal();

    engine::Handle<engine::Object> _overlay;
    engine::Handle<engine::Button> _closeAdButton;
    engine::Handle<engine::Button> _adButton;
    engine::Handle<engine::Image> _adImage;
    engine::Handle<engine::Text> _timerText;
    float _blockAdTimeMax = 6;
    std::string _storePagePrefix;
    std::vector<Ads> _ads;
    float _blockCloseWindowTimer = 0;
    bool _verticalOrientation = false;
    bool _hasOrientation = false;
    int _index = 0;

    static inline engine::Handle<LocalAd> _instance;
};

} // namespace sequora::publisher

/*
 * Runs the promoted-game ad as one overlay, built on the first Show and reused by later ones. A
 * show picks the next game that has both a poster and an address, then Update counts down until
 * the close button replaces the timer. Closing the ad and finding no game to show both raise
 * OnHide, so a waiting caller gets control back either way.
 */
#include "services/publisher/local_ad.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/storage/json.h"
#include "engine/storage/settings.h"
#include "platform/link_opener.h"

namespace sequora::publisher {

// An empty prefix still yields the bare identifier, which is why GoToUrl tests the prefix itself.
std::string LocalAd::Ads::GetGameURL(const std::string& storePagePrefix) const {
    return ApplicationIdentifier.empty() ? std::string() : storePagePrefix + ApplicationIdentifier;
}

void LocalAd::Settings::Check(const engine::JsonIn& in) const {
    in.Require(BlockAdTimeMax >= 0, "BlockAdTimeMax", "must not be negative");
}

void LocalAd::Show() {
    if (!_instance) {
        engine::Object& object = engine::Object::Create("LocalAd");
        object.KeepAcrossScenes();
        // OnEnable uses the button handles, so the object stays inactive until Build has filled
        // them.
        object.SetActive(false);
        _instance = Build(object, engine::LoadSettings<Settings>("services/local_ad"));
        object.SetActive(true);
    }
    _instance->ShowInternal();
}

void LocalAd::OnEnable() {
    Listen(_closeAdButton->OnClick, &LocalAd::Hide);
    Listen(_adButton->OnClick, &LocalAd::GoToUrl);
}

void LocalAd::ShowInternal() {
    // Each show moves on to the next usable game, looking once round the list.
    const int count = static_cast<int>(_ads.size());
    bool isUsable = false;
    for (int tried = 0; tried < count && !isUsable; ++tried) {
        // With three games and _index at 0, the order tried is 1, 2, 0. The chosen index stays in
        // _index for GoToUrl to open.
        _index = (_index + 1) % count;
        const Ads& ad = _ads[static_cast<std::size_t>(_index)];
        const std::string& sprite = ad.GetSprite(_verticalOrientation);
        isUsable = !sprite.empty() && !ad.GetGameURL(_storePagePrefix).empty();
        if (isUsable) _adImage->SetSprite(sprite);
    }
    if (!isUsable) {
        engine::log::Warning("the game's own ad has no game to show");
        // Raised though nothing was shown, because MediationAds::ShowLocalAd restores the sound
        // and the time scale on this event.
        OnHide.Raise();
        return;
    }
    _blockCloseWindowTimer = _blockAdTimeMax;
    _timerText->Owner().SetActive(true);
    _closeAdButton->Owner().SetActive(false);
    _overlay->SetActive(true);
    if (!std::exchange(_hasOrientation, true))
        _verticalOrientation =
            static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height()) <= 1;
}

void LocalAd::Update() {
    if (!_overlay->IsActive() || _blockCloseWindowTimer <= 0) return;
    // Real time, because ShowLocalAd sets the game's time scale to 0 while the ad is up.
    _blockCloseWindowTimer -= engine::Time::RealDelta();
    if (_blockCloseWindowTimer <= 0) {
        _timerText->Owner().SetActive(false);
        _closeAdButton->Owner().SetActive(true);
    } else {
        // Truncated to whole seconds: 5.9 left shows 5, and the last second shows 0.
        _timerText->SetText(engine::ToText(static_cast<int>(_blockCloseWindowTimer)));
    }
}

void LocalAd::Hide() {
    _overlay->SetActive(false);
    OnHide.Raise();
}

void LocalAd::GoToUrl() {
    // With no store page configured, the poster leads nowhere.
    if (_ads.empty() || _storePagePrefix.empty()) return;
    const std::string address = _ads[static_cast<std::size_t>(_index)].GetGameURL(_storePagePrefix);
    if (!address.empty()) platform::LinkOpener::Current().Open(address);
}

} // namespace sequora::publisher

/*
 * Runs the pause menu. Opening it freezes game time, copies the stored settings into the controls
 * and shows the settings popup; closing it lets time run again. Changes of the controls are stored
 * in Settings at once, and events tell the rest of the game about most of them. _isActive decides
 * whether the switches and the slider may write, so it is set only after they have been filled.
 * Whatever has to move or wait while the menu is open runs on real time.
 */
#include "ui/pause/pause_ui.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/core/format.h"
#include "engine/core/localization.h"
#include "engine/core/time.h"
#include "engine/input/application.h"
#include "engine/scene/tween.h"
#include "foundation/routines/delayed_call.h"
#include "foundation/routines/scale.h"
#include "foundation/save/save_data.h"
#include "foundation/save/save_system.h"
#include "foundation/settings/settings.h"
#include "foundation/sound/sound_system.h"
#include "foundation/sound/vibrate_system.h"
#include "monetization/ads_system.h"
#include "platform/link_opener.h"
#include "services/internet_connection_system.h"
#include "services/play_store_services_handler.h"
#include "ui/hud/game_ui.h"
#include "ui/kit/controls.h"
#include "ui/kit/labels.h"
#include "ui/leaderboard/leaderboard_button.h"
#include "ui/pause/pause_settings.h"
#include "ui/windows/confirmation_window.h"

#include <cmath>

using namespace engine;

namespace sequora {
namespace {

constexpr float PopTime = 0.3f;

// The sound system may be absent, as may the vibration system below; the press then works without
// the effect.
void PlayClick() {
    if (const auto sound = SoundSystem::Instance()) sound->TryToClick();
}

void PlayLightPulse() {
    if (const auto vibrate = VibrateSystem::Instance()) vibrate->TryToTaptic(TapticTypes::Light);
}

bool IsUnreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*'; }

} // namespace

std::string PauseUI::MyEscapeURL(std::string_view text) {
    // Form escaping writes a blank as "+"; that "+" then becomes "%20", while a plus sign of the text was escaped
    // as "%2B" and stays so.
    std::string escaped;
    for (const char character : text) {
        // A plain char may be negative for bytes above 127, which std::isalnum does not accept and
        // which would give a wrong index into Digits.
        const auto c = static_cast<unsigned char>(character);
        if (IsUnreserved(c))
            escaped += character;
        else if (c == ' ')
            escaped += "%20";
        else {
            constexpr std::string_view Digits = "0123456789ABCDEF";
            // The high half of the byte, then the low half: "&" is 38, so 38 >> 4 = 2 and 38 & 15
            // = 6 give "%26". A character of several UTF-8 bytes gets one such group for each
            // byte.
            escaped += {'%', Digits[c >> 4], Digits[c & 15]};
        }
    }
    return escaped;
}

std::string PauseUI::FeedbackMail(std::string_view recipient, std::string_view subject, std::string_view body) {
    if (recipient.empty()) return {};
    // Subject and body are escaped one by one, so that their own "&" cannot start a new field: "Hi
    // you" and "A&B" become "subject=Hi%20you&body=A%26B".
    return Format("mailto:{0}?subject={1}&body={2}", recipient, MyEscapeURL(subject), MyEscapeURL(body));
}

void PauseUI::OnEnable() {
    Listen(GameUI::OnPauseClick, [this] { Show(); });
    // Subscribed here and not in DelayedAddListeners, so this button does not wait for the delay.
    Listen(_subscriptionButton->OnClick, &PauseUI::OnSubscriptionButtonClick);
}

void PauseUI::Start() {
    StartRoutine(VLQLibrary::DelayedCall([this] { DelayedLocalize(); }, LocalizeDelay));
    StartRoutine(VLQLibrary::DelayedCall([this] { DelayedAddListeners(); }, AddListenersDelay));
    _canvas->SetEnabled(false);
    // The tabs' positions are read next and serve as their resting places from then on, so the
    // layout has to be up to date first. ClosePopups comes last because it moves the tabs to these
    // positions.
    Rect::LayOutNow();
    _defaultSettingPos = Rect::Of(_settingsButton->Owner()).AnchoredPosition();
    _defaultAboutPos = Rect::Of(_aboutButton->Owner()).AnchoredPosition();
    ClosePopups();
}

void PauseUI::ClosePopups() {
    _settingsWindow->SetShown(false);
    _aboutWindow->SetShown(false);
    for (const auto& [tab, position] :
         {std::pair(_settingsButton, _defaultSettingPos), {_aboutButton, _defaultAboutPos}}) {
        Rect& rect = Rect::Of(tab->Owner());
        // A slide still running would carry the tab away again after the reset.
        tween::Kill(rect);
        rect.SetAnchoredPosition(position);
    }
}

void PauseUI::DelayedLocalize() {
    // The delayed call and an early Show both come here; std::exchange sets the flag and returns
    // its old value, so whichever is second does nothing.
    if (std::exchange(_isLocalized, true)) return;
    for (const auto& [label, key] : _labels)
        if (label) kit::SetKey(*label, key);
}

void PauseUI::DelayedAddListeners() {
    // A second set of subscriptions would run the switch handlers twice for one press, and as they
    // flip the stored value, the setting would end up where it was.
    if (std::exchange(_areListenersAdded, true)) return;
    Listen(_continueButton->OnClick, &PauseUI::OnContinueButtonClick);
    Listen(_shortContinueButton->OnClick, &PauseUI::OnContinueButtonClick);
    Listen(_saveButton->OnClick, &PauseUI::OnSaveButtonClick);
    Listen(_stuckButton->OnClick, &PauseUI::OnStuckButtonClick);
    Listen(_exitButton->OnClick, &PauseUI::OnExitButtonClick);
    Listen(_rateButton->OnClick, &PauseUI::OnRateUsButtonClick);
    Listen(_feedbackButton->OnClick, &PauseUI::OnFeedbackButtonClick);
    Listen(_removeAdsButton->OnClick, &PauseUI::OnRemoveAdsButtonClick);
    Listen(_settingsButton->OnClick, &PauseUI::OnOpenSettingsPopup);
    Listen(_aboutButton->OnClick, &PauseUI::OnOpenAboutPopup);
    Listen(_privacyButton->OnClick, &PauseUI::OnPrivacyButtonClick);
    Listen(_termsButton->OnClick, &PauseUI::OnTermsButtonClick);
    Listen(_soundSwitch->OnValueChanged, &PauseUI::OnSoundButtonClick);
    Listen(_musicSwitch->OnValueChanged, &PauseUI::OnMusicButtonClick);
    Listen(_vibrateSwitch->OnValueChanged, &PauseUI::OnVibrateButtonClick);
    Listen(_joystickSwitch->OnValueChanged, &PauseUI::OnJoystickButtonClick);
    Listen(_sensitivitySlider->OnValueChanged, &PauseUI::OnSliderChanged);
    // The index is cast straight to QualityTypes, so the order of the buttons has to match the
    // values of that enum.
    for (std::size_t level = 0; level < _qualityButtons.size(); ++level)
        Listen(_qualityButtons[level]->OnClick,
               [this, level] { OnQualityButtonClicked(static_cast<QualityTypes>(level)); });
}

void PauseUI::Show() {
    if (_isActive) return;
    // Opened before the scene's first moments are over: with game time frozen, the delayed set-up would never
    // come, and nothing in the menu would answer.
    DelayedLocalize();
    DelayedAddListeners();
    _canvas->SetEnabled(true);
    Window::Show();
    Initialize();
    Time::SetScale(0);
    OnEnterPauseUI.Raise();
}

void PauseUI::Initialize() {
    if (_isActive) return;
    // OnSaveButtonClick switches the button off, so it has to come back at each opening.
    _saveButton->Owner().SetActive(true);
    const Settings& settings = *Settings::Instance();
    _sensitivitySlider->SetValue(static_cast<float>(settings.SensivityLevel()));
    // OnSliderChanged returns early while the menu counts as closed, so the number has to be
    // written here.
    ShowSensitivity(_sensitivitySlider->Value());
    // Set while the menu counts as closed, so that the switches' own reports change nothing.
    _soundSwitch->SetOn(settings.Sound());
    _musicSwitch->SetOn(settings.Music());
    _vibrateSwitch->SetOn(settings.Vibrate());
    _joystickSwitch->SetOn(settings.Joystick());
    ShowQuality();
    // The subscription is not sold where the region says Russia.
    const auto region = InternetConnectionSystem::Instance();
    // Without an InternetConnectionSystem the region does not count as Russia, and the setting
    // alone decides.
    _subscriptionButton->Owner().SetActive(_settings->IsSubscriptionOffered && !(region && region->IsRussia()));
    _leaderboardButton->UpdateLeaderboardScore();
    // From here on the controls write to Settings. ShineEffect loops on this flag too, so it has
    // to be set before that routine starts, or the loop would end at once.
    _isActive = true;
    // The settings are what a player opens the menu for, most often.
    ShowPopup(true, false);
    const bool isAdsShown = SaveSystem::Data().Ads.IsAdsEnabled;
    _removeAdsButton->Owner().SetActive(isAdsShown);
    if (isAdsShown) {
        _removeAdsFace->SetShineLocation(0);
        StartRoutine(ShineEffect());
    }
}

void PauseUI::Hide() {
    if (!_isActive) return;
    Window::Hide();
    _saveDoneMessage->SetActive(false);
    // This also ends ShineEffect at its next check.
    _isActive = false;
    _canvas->SetEnabled(false);
    ClosePopups();
    // Game time runs again before the exit event, so its listeners do not find the game frozen.
    Time::SetScale(1);
    OnExitPauseUI.Raise();
}

Routine PauseUI::ShineEffect() {
    while (_isActive) {
        _removeAdsFace->SetShineLocation(_shineEffect);
        // Game time stands still here, so the real frame time counts. At half a unit per second,
        // the way from -0.25 to 1 takes 2.5 seconds. The value is kept when the menu closes, and
        // the next opening goes on from there.
        _shineEffect += 0.5f * Time::RealDelta();
        if (_shineEffect >= 1) _shineEffect = -0.25f;
        co_await NextFrame();
    }
}

void PauseUI::OnContinueButtonClick() {
    if (!_isActive) return;
    // The slider stores its steps without an event; listeners hear of the sensitivity once, here,
    // whether it has changed or not.
    OnChangeSensitivity.Raise();
    Hide();
    StartRoutine(VLQLibrary::PopScale(_continueButton->Owner(), PopTime, true));
    PlayClick();
    // The routine outlives the lambda it was made from, so the lambda must not capture anything:
    // captures would be gone when the wait is over.
    StartRoutine([]() -> Routine {
        co_await RealSeconds(1);
        if (const auto ads = AdsSystem::Instance())
            ads->TryToShowInterstitial(InterstitialPlacementTypes::OnExitPause, 0.2f);
    }());
}

void PauseUI::OnSaveButtonClick() {
    if (!_isActive || !_saveButton->IsInteractable()) return;
    _saveButton->Owner().SetActive(false);
    // A fight blocks the save; then there is nothing to report.
    if (SaveSystem::Instance()->SaveFromPause()) _saveDoneMessage->SetActive(true);
    PlayClick();
}

// Asks either question: isStuck picks the text and the pair of handlers. The subscriptions are
// kept in members so that they last beyond this call, until an answer drops them or the next
// question replaces them.
void PauseUI::AskConfirmation(bool isStuck, Button& pressed) {
    ClosePopups();
    _confirmationWindow->Owner().SetActive(true);
    _approveConfirmation =
        _confirmationWindow->OnApprove.Subscribe([this, isStuck] { isStuck ? ApproveTeleport() : ApproveExit(); });
    _cancelConfirmation =
        _confirmationWindow->OnCancel.Subscribe([this, isStuck] { isStuck ? CancelTeleport() : CancelExit(); });
    _confirmationWindow->Init(isStuck ? ConfirmationTypes::Stuck : ConfirmationTypes::Exit);
    StartRoutine(VLQLibrary::PopScale(pressed.Owner(), PopTime, true));
    PlayLightPulse();
    PlayClick();
}

void PauseUI::StopListeningToConfirmation() {
    _approveConfirmation = {};
    _cancelConfirmation = {};
}

void PauseUI::OnStuckButtonClick() { AskConfirmation(true, *_stuckButton); }

void PauseUI::OnExitButtonClick() { AskConfirmation(false, *_exitButton); }

// Leaves by the same path as the continue button, so time runs and OnExitPauseUI has been raised
// before OnPlayerStuck. The advertisement request of that path comes along, one second later.
void PauseUI::ApproveTeleport() {
    StopListeningToConfirmation();
    OnContinueButtonClick();
    OnPlayerStuck.Raise();
}

void PauseUI::CancelTeleport() { StopListeningToConfirmation(); }

void PauseUI::ApproveExit() {
    // The save is asked for before the wait begins, while the game is still whole.
    SaveSystem::Instance()->Save(true, false);
    StartRoutine([]() -> Routine {
        // The menu is still open and game time frozen, so a wait on game time would never end and
        // the game would not quit.
        co_await RealSeconds(1);
        Application::Current().Quit();
    }());
}

void PauseUI::CancelExit() {
    PlayClick();
    StopListeningToConfirmation();
}

void PauseUI::OnRateUsButtonClick() {
    // The store's own review prompt, which the game services pace to one per ten minutes of play.
    if (const auto services = PlayStoreServicesHandler::Instance()) services->CallRateUs();
}

void PauseUI::OnRemoveAdsButtonClick() {
    OnRemoveAds.Raise();
    PlayLightPulse();
    PlayClick();
}

void PauseUI::OnSubscriptionButtonClick() {
    OnSubscriptionButtonClickEvent.Raise();
    // The button stays away until Initialize decides about it again at the next opening.
    _subscriptionButton->Owner().SetActive(false);
}

// Shows one popup and hides the other. The tab of the open one stands 50 units to the right of its
// resting place, and the other goes back to its own.
void PauseUI::ShowPopup(bool isSettings, bool isAnimated) {
    _settingsWindow->SetShown(isSettings);
    _aboutWindow->SetShown(!isSettings);
    // On real time, or they would wait for the game to go on.
    const auto slide = [isAnimated](Button& button, Vec2 to) {
        Rect& rect = Rect::Of(button.Owner());
        // Ends a slide still under way, so that two do not pull at the same tab after quick
        // presses.
        tween::Complete(rect);
        if (isAnimated)
            tween::AnchoredMove(rect, to, ButtonAnimationTime).OnRealTime();
        else
            rect.SetAnchoredPosition(to);
    };
    const Vec2 aside{ButtonOffsetX, 0};
    slide(*_settingsButton, _defaultSettingPos + (isSettings ? aside : Vec2(0)));
    slide(*_aboutButton, _defaultAboutPos + (isSettings ? Vec2(0) : aside));
}

void PauseUI::OnOpenSettingsPopup() {
    ShowPopup(true, true);
    PlayClick();
    PlayLightPulse();
}

void PauseUI::OnOpenAboutPopup() {
    ShowPopup(false, true);
    PlayClick();
    PlayLightPulse();
}

void PauseUI::OnPrivacyButtonClick() { OpenLink(_settings->PrivacyAddress); }

void PauseUI::OnTermsButtonClick() { OpenLink(_settings->TermsAddress); }

void PauseUI::OnFeedbackButtonClick() {
    OpenLink(FeedbackMail(_settings->FeedbackAddress, Localize(_settings->FeedbackSubjectKey),
                          Localize(_settings->FeedbackBodyKey)));
}

void PauseUI::OpenLink(const std::string& address) {
    // An address left empty in the settings, or the empty result of FeedbackMail, leaves the
    // button without effect, even without a click.
    if (address.empty()) return;
    PlayClick();
    platform::LinkOpener::Current().Open(address);
}

// The reported value is not used: the stored one is flipped. Switch and setting agree because
// Initialize copied one from the other, so each report has to stand for one real change. The other
// three switches work alike.
void PauseUI::OnSoundButtonClick(bool) {
    if (!_isActive) return;
    Settings& settings = *Settings::Instance();
    settings.UpdateSound(!settings.Sound());
    PlayClick();
    PlayLightPulse();
    OnChangeSound.Raise();
}

void PauseUI::OnMusicButtonClick(bool) {
    if (!_isActive) return;
    Settings& settings = *Settings::Instance();
    settings.UpdateMusic(!settings.Music());
    PlayClick();
    PlayLightPulse();
    OnChangeMusic.Raise();
}

void PauseUI::OnVibrateButtonClick(bool) {
    if (!_isActive) return;
    Settings& settings = *Settings::Instance();
    // No event follows, unlike with the other switches, so code that needs this value has to read
    // it from Settings.
    settings.UpdateVibrate(!settings.Vibrate());
    PlayClick();
    PlayLightPulse();
}

void PauseUI::OnJoystickButtonClick(bool) {
    if (!_isActive) return;
    Settings& settings = *Settings::Instance();
    settings.UpdateJoystick(!settings.Joystick());
    // Read back after the update, so listeners get the new value.
    OnChangeJoystick.Raise(settings.Joystick());
    PlayClick();
    PlayLightPulse();
}

void PauseUI::OnSliderChanged(float value) {
    if (!_isActive) return;
    ShowSensitivity(value);
    // Rounded just as in ShowSensitivity, so the number on screen is the number stored.
    Settings::Instance()->UpdateSensitivty(static_cast<int>(std::lround(value)));
}

void PauseUI::ShowSensitivity(float value) { _sensitivityNumber->SetText(Format("{0}", std::lround(value))); }

// Marks the stored level, not the pressed button, so Settings has to be updated before this is
// called.
void PauseUI::ShowQuality() {
    const QualityTypes current = Settings::Instance()->Quality();
    for (std::size_t level = 0; level < _qualityButtons.size(); ++level)
        kit::SetLook(*_qualityButtons[level],
                     static_cast<QualityTypes>(level) == current ? kit::Look::Primary : kit::Look::Secondary);
}

void PauseUI::OnQualityButtonClicked(QualityTypes level) {
    Settings& settings = *Settings::Instance();
    // Pressing the level already in use raises no event and makes no click.
    if (level == settings.Quality()) return;
    settings.UpdateQuality(level);
    ShowQuality();
    OnQualityButtonClick.Raise();
    PlayClick();
    PlayLightPulse();
}

} // namespace sequora

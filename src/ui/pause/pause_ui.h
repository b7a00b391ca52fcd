#pragma once

#include "foundation/settings/settings_data.h"
#include "ui/windows/window.h"

#include <array>

namespace engine {
class Button;
class Canvas;
class Group;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace engine

namespace sequora {

class ConfirmationWindow;
class LeaderboardButton;
struct PauseSettings;

/// The pause menu: it stops game time and holds the player's switches, the way back to a safe spot, saving,
/// quitting, and the game's links. The HUD's pause button opens it.
class PauseUI final : public Window {
public:
    static inline engine::Event<> OnEnterPauseUI;
    static inline engine::Event<> OnExitPauseUI;

    // Each after the new value has been stored in Settings.
    static inline engine::Event<> OnChangeSound;
    static inline engine::Event<> OnChangeMusic;
    static inline engine::Event<> OnChangeSensitivity;
    /// With whether the movement pad follows the finger.
    static inline engine::Event<bool> OnChangeJoystick;
    static inline engine::Event<> OnQualityButtonClick;

    /// The player asks to be moved to a safe spot.
    static inline engine::Event<> OnPlayerStuck;
    static inline engine::Event<> OnRemoveAds;
    static inline engine::Event<> OnSubscriptionButtonClickEvent;

    /// How far and how fast the button of the open popup slides aside.
    static constexpr float ButtonOffsetX = 50;
    static constexpr float ButtonAnimationTime = 0.3f;
    /// Game time after the scene starts until the labels are filled, and until the controls answer.
    static constexpr float LocalizeDelay = 0.5f;
    static constexpr float AddListenersDelay = LocalizeDelay * 1.5f;

    static PauseUI& Build(engine::Object& object, ConfirmationWindow& confirmation);

    void Show() override;
    void Hide() override;
    bool IsActive() const { return _isActive; }
    bool AreListenersAdded() const { return _areListenersAdded; }

    /// Text for a web address or a mail: form escaping, with blanks as "%20" and a plus sign escaped.
    static std::string MyEscapeURL(std::string_view text);
    /// The feedback mail's address, or empty when there is no recipient.
    static std::string FeedbackMail(std::string_view recipient, std::string_view subject, std::string_view body);

private:
    void OnEnable() override;
    void Start() override;

    void DelayedLocalize();
    void DelayedAddListeners();
    void Initialize();
    engine::Routine ShineEffect();

    void OnContinueButtonClick();
    void OnSaveButtonClick();
    void OnStuckButtonClick();
    void OnExitButtonClick();
    void OnRateUsButtonClick();
    void OnRemoveAdsButtonClick();
    void OnSubscriptionButtonClick();
    void OnOpenSettingsPopup();
    void OnOpenAboutPopup();
    void OnPrivacyButtonClick();
    void OnTermsButtonClick();
    void OnFeedbackButtonClick();
    void OnSoundButtonClick(bool isOn);
    void OnMusicButtonClick(bool isOn);
    void OnVibrateButtonClick(bool isOn);
    void OnJoystickButtonClick(bool isOn);
    void OnSliderChanged(float value);
    void OnQualityButtonClicked(QualityTypes level);

    void ApproveTeleport();
    void CancelTeleport();
    void ApproveExit();
    void CancelExit();
    void AskConfirmation(bool isStuck, engine::Button& pressed);
    void StopListeningToConfirmation();

    void ShowPopup(bool isSettings, bool isAnimated);
    void ClosePopups();
    void ShowSensitivity(float value);
    void ShowQuality();
    void OpenLink(const std::string& address);

    engine::Handle<engine::Canvas> _canvas;
    engine::Handle<ConfirmationWindow> _confirmationWindow;
    engine::Subscription _approveConfirmation;
    engine::Subscription _cancelConfirmation;
    const PauseSettings* _settings = nullptr; ///< Lives as long as the world.

    engine::Handle<engine::Button> _continueButton;
    engine::Handle<engine::Button> _shortContinueButton;
    engine::Handle<engine::Button> _saveButton;
    engine::Handle<engine::Object> _saveDoneMessage;
    engine::Handle<engine::Button> _stuckButton;
    engine::Handle<engine::Button> _exitButton;
    engine::Handle<engine::Button> _rateButton;
    engine::Handle<engine::Button> _feedbackButton;
    engine::Handle<engine::Button> _removeAdsButton;
    engine::Handle<engine::Image> _removeAdsFace;
    engine::Handle<engine::Button> _subscriptionButton;
    engine::Handle<engine::Button> _settingsButton;
    engine::Handle<engine::Button> _aboutButton;
    engine::Handle<LeaderboardButton> _leaderboardButton;
    engine::Handle<engine::Group> _settingsWindow;
    engine::Handle<engine::Group> _aboutWindow;
    engine::Handle<engine::Button> _privacyButton;
    engine::Handle<engine::Button> _termsButton;

    engine::Handle<engine::Toggle> _soundSwitch;
    engine::Handle<engine::Toggle> _musicSwitch;
    engine::Handle<engine::Toggle> _vibrateSwitch;
    engine::Handle<engine::Toggle> _joystickSwitch;
    engine::Handle<engine::Slider> _sensitivitySlider;
    engine::Handle<engine::Text> _sensitivityNumber;
    std::array<engine::Handle<engine::Button>, 3> _qualityButtons;

    /// The labels that DelayedLocalize fills, with their keys.
    std::vector<std::pair<engine::Handle<engine::Text>, std::string>> _labels;

    /// The tabs' anchored positions, which the open one slides away from.
    engine::Vec2 _defaultSettingPos{0};
    engine::Vec2 _defaultAboutPos{0};
    float _shineEffect = -0.25f;
    bool _isActive = false;
    bool _isLocalized = false;
    bool _areListenersAdded = false;
};

} // namespace sequora

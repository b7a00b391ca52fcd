#pragma once

#include "engine/scene/behaviour.h"
#include "player/interaction/cursor_icon_types.h"
#include "player/tools/tool_types.h"

namespace engine {
class Button;
class Group;
class Image;
class Rect;
class Text;
} // namespace engine

namespace sequora {

class InteractionView;
class VariableJoystick;
enum class BannerPlacementTypes;
enum class MiniGames;
struct CursorSettingsSO;
struct SaveData;
struct TutorialStateSetting;

/// The touch controls: the two pads, the crosshair with its text, the interaction button, and two small HUD buttons.
class ControlUI final : public engine::Behaviour {
public:
    /// Nothing raises it: the game has no jump button.
    static inline engine::Event<> OnJumpButtonClick;
    static inline engine::Event<> OnCloseBannerButtonClick;
    static inline engine::Event<> OnDailyRewardButtonClick;

    /// The text under the crosshair names what is looked at; read, it dims after this many seconds of real time to
    /// a faint line, so that a mark just under the aim (below the jaw, say) shows through it. Something else looked
    /// at brings it back.
    static constexpr float CursorTextReadSeconds = 1.5f;
    static constexpr float CursorTextDimmedAlpha = 0.25f;

    static ControlUI& Build(engine::Object& object);

    VariableJoystick& MoveJoystick() const { return *_moveJoystick; }
    VariableJoystick& RotateJoystick() const { return *_rotateJoystick; }
    InteractionView& InteractionButton() const { return *_interactionButton; }

    void Show();
    void Hide();
    CursorIconTypes DefaultCursor() const { return _currentDefaultCursorType; }

private:
    void OnEnable() override;
    void SetCursor(CursorIconTypes icon, const std::string& text);
    void ResetCursor();
    void SetCursorText(const std::string& text);
    void FitCursor(CursorIconTypes icon);
    void OnLoadSave(SaveData& data);
    void OnShowBanner(BannerPlacementTypes);
    void OnChangeTool(ToolTypes type);
    void OnDailyRewardClick();

    engine::Handle<engine::Button> _closeBannerButton;
    engine::Handle<engine::Button> _dailyRewardButton;
    /// The gift stands back at a station, as the pause button does.
    engine::Handle<engine::Group> _dailyRewardGroup;
    engine::Handle<engine::Object> _cursor;
    engine::Handle<engine::Rect> _cursorImageTransform;
    engine::Handle<engine::Image> _cursorImage;
    const CursorSettingsSO* _cursorSettings = nullptr;
    engine::Handle<engine::Text> _cursorText;
    engine::Handle<VariableJoystick> _moveJoystick;
    engine::Handle<VariableJoystick> _rotateJoystick;
    engine::Handle<InteractionView> _interactionButton;

    CursorIconTypes _currentDefaultCursorType = CursorIconTypes::Empty;
    bool _isAdsEnabled = true;
    bool _isTutorialActive = false;
    bool _isMiniGameActive = false;
};

} // namespace sequora

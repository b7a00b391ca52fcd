#pragma once

#include "engine/canvas/box.h"
#include "engine/canvas/image.h"
#include "engine/scene/behaviour.h"
#include "ui/tutorial/tutorial_states.h"
#include "ui/windows/window.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace sequora {

/// The lesson of the present step, at the top of the screen, with a tick that pops in as the step is done.
class TutorialTaskPanel final : public engine::Behaviour {
public:
    static constexpr float AnimationTime = 0.2f;
    /// In the top left corner, which the pause and gift buttons leave free during the training, clear of the
    /// counters and the money popups on the right and the combo line in the middle; at the bottom, beside the one
    /// card that the training shows, while a shop is open; in the bottom left corner at the decision panel, whose
    /// close-up brings the person's name plate up into the top of the screen. The sleep screen's own button and the
    /// finger lead its steps, so the panel keeps off it.
    static constexpr float Margin = 20;
    /// Units from the foot of the screen at the decision panel: level with the tool row's foot, clear of a banner.
    static constexpr float BottomAtDecision = 62;
    static constexpr float Width = 620;
    static constexpr float Height = 64;

    static TutorialTaskPanel& Build(engine::Object& parent);
    /// Where it sits on the heads-up display.
    static engine::Box HudBox();

    /// Clears the label at once and shows `lesson` a moment later, in real time.
    void ShowDelay(std::string lesson);
    void Show();
    /// The tick pops in, then the panel fades out.
    void Hide();

    const std::string& Lesson() const { return _lesson; }

private:
    void OnEnable() override;
    enum class Place { Hud, Shop, Decision };
    void PlaceAt(Place place);
    void SetCovered(bool isCovered);
    engine::Routine ShowAfter(float seconds);
    engine::Routine FadeOutAfter(float seconds);

    engine::Handle<engine::Group> _group;
    engine::Handle<engine::Object> _tick;
    engine::Handle<engine::Text> _label;
    std::string _lesson;
    bool _isShown = false;
    bool _isCovered = false;
};

/// Darkens the whole screen but a square hole around what the step asks the player to touch. The dark does not
/// stop touches: it only draws the eye.
class TutorialTouchWindow final : public engine::Behaviour {
public:
    static constexpr float AnimationTime = 0.3f;

    static TutorialTouchWindow& Build(engine::Object& object);

    /// A hole of `size` by `size` canvas units around the window's middle.
    void SetSize(float size);
    void ShowWindow(float alpha);
    void HideWindow();

    engine::Object& Hole() const { return *_center; }
    engine::Object& Side(int index) const { return _darkImages.at(index)->Owner(); }

private:
    /// Left, right, top and bottom.
    std::array<engine::Handle<engine::Image>, 4> _darkImages;
    engine::Handle<engine::Object> _center;
};

/// An unseen volume in the world: walking into it completes the steps that it lists.
class TutorialTrigger final : public engine::Behaviour {
public:
    static inline engine::Event<TutorialTrigger&, const std::vector<TutorialStates>&> OnTutorialCollision;

    static TutorialTrigger& Build(engine::Object& object, engine::Vec3 size, std::vector<TutorialStates> states);

    const std::vector<TutorialStates>& States() const { return _states; }

private:
    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<TutorialStates> _states;
};

/// The window that closes the tutorial: it opens with the last step and tells the tutorial when it is closed.
class LessonWindow final : public Window {
public:
    static inline engine::Event<> OnShowLessonWindow;
    static inline engine::Event<> OnHideLessonWindow;

    static LessonWindow& Build(engine::Object& object);

    /// Opens the window if it is not open.
    void Initialize();
    bool IsShowing() const { return _isActive; }

private:
    void OnEnable() override;
    void OnShowStep(TutorialStates step);
    void OnOkButton();

    engine::Handle<engine::Text> _headerText;
    engine::Handle<engine::Text> _infoText;
    engine::Handle<engine::Text> _buttonText;
    engine::Handle<engine::Button> _okButton;
    bool _isActive = false;
};

} // namespace sequora

#pragma once

#include "engine/scene/behaviour.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace sequora {

struct SaveData;

/// A one-shot hint that explains a feature the first time the player meets it. It waits for its event, opens once
/// in a scene, and on Got-it stores its flag in the saved game so that it never opens again. Each member listens to
/// its own event; the family's look, opening and Got-it are here.
class TutorialWindow : public engine::Behaviour {
public:
    /// How a hint comes up: fading in, with Got-it usable a second later, or all at once.
    enum class Openings { Fading, Immediate };

    /// What tells one member from another.
    struct Spec {
        std::string TitleKey; ///< The hint's heading.
        std::string TextKey;  ///< The hint's text.
        std::string Picture;  ///< A sprite above the text.
        bool SaveData::*Flag; ///< Set on Got-it.
        Openings Opening = Openings::Fading;
        std::string GotItKey = "GotIt";
    };

    /// The Got-it button is usable this long after a fading hint comes up, in seconds of game time.
    static constexpr float GotItDelay = 1;

    virtual void Initialize();
    void OnGotItButtonClick();

    bool IsShown() const;
    bool IsPassed() const;
    const Spec& GetSpec() const { return _spec; }

protected:
    void OnEnable() override;
    void Start() override;
    /// Runs `open` at once, or once the scene's loading screen has gone if it is still up: a hint under it could
    /// never be answered, and one that stops the game would keep it there. A hunt's tally still up is waited for too.
    void OpenWhenSeen(std::function<void()> open);
    virtual void SetTutorialFlagPasssed();
    virtual void DeactivateWindow();

    /// Puts the window's panel together on `object`, with a member of the family as its behaviour. `more` adds to
    /// the body, above Got-it.
    template <class Member>
    static Member& BuildMember(engine::Object& object, Spec spec,
                               const std::function<void(engine::Object& body)>& more = {});

    Spec _spec;
    engine::Handle<engine::Group> _panelGroup;
    engine::Handle<engine::Button> _gotItButton;
    engine::Handle<engine::Text> _gotItText;
    engine::Handle<engine::Text> _tutorialText;
    bool _isInitialized = false;
    float _startTime = 0;
};

} // namespace sequora

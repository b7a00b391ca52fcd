#pragma once

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Rect;
} // namespace engine

namespace sequora::studio {

/// The developer log window: what failed at start-up, each text in its own field, with a button that copies them all
/// to the clipboard and one that closes the window for good. Its lettering follows the screen: larger in portrait,
/// and lines are wrapped at as many characters as the width holds.
class GUILogs final : public engine::Behaviour {
public:
    static constexpr float P_DEL = 50;   ///< Lines to a portrait screen's height.
    static constexpr float L_DEL = 25;   ///< Lines to a landscape screen's height.
    static constexpr float LEN_KOEF = 2; ///< Characters per font size of width.

    /// Shows this list object; what is added to it later shows too.
    void SetMessages(std::shared_ptr<std::vector<std::string>> list);
    void AddMessage(std::string text);

    /// Every message, each followed by a line break and an empty line.
    std::string ClipboardText() const;
    /// Breaks a message after every `maxLenght` characters of a line with a space and a line break.
    static std::string Wrap(std::string message, int maxLenght);

    int Size() const { return size; }
    int MaxLenght() const { return maxLenght; }

private:
    void Start() override;
    void Update() override;
    void Rebuild();
    /// A tooltip under the copy button says that it worked, for a moment.
    void ShowCopied(engine::Rect& button);
    engine::Routine HideCopied(engine::Handle<engine::Object> tooltip);

    static constexpr float CopiedSeconds = 2;

    int size = 1;      ///< The font size of buttons and fields, in pixels.
    int maxLenght = 1; ///< Characters per wrapped line.
    std::shared_ptr<std::vector<std::string>> messages;
    float scrollPosition = 0; ///< Units scrolled down the message list, kept when it is rebuilt.
    std::size_t _shownCount = 0;
    engine::Handle<engine::Object> _copied;
};

} // namespace sequora::studio

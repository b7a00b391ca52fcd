/*
 * Shows a growing list of messages as a panel of wrapped texts with buttons to copy and close.
 * Start works out the font size and line length from the screen once, then has Rebuild turn the
 * list into objects. From then on Update compares the message count with the count last shown and
 * rebuilds when they differ. A rebuild replaces the whole panel, so the scroll position is carried
 * over in a field.
 */
#include "studio_module/gui_logs.h"

#include "engine/canvas/canvas.h"
#include "engine/core/localization.h"
#include "engine/input/screen.h"
#include "studio_module/extensions.h"
#include "studio_module/tooltips/tooltips.h"
#include "ui/kit/kit.h"

using namespace engine;

namespace sequora::studio {

void GUILogs::SetMessages(std::shared_ptr<std::vector<std::string>> list) { messages = std::move(list); }

// Works before Start too, since the text is only stored here. After SetMessages it goes into the
// shared list, where other holders see it.
void GUILogs::AddMessage(std::string text) {
    if (!messages) messages = std::make_shared<std::vector<std::string>>();
    messages->push_back(std::move(text));
}

std::string GUILogs::ClipboardText() const {
    std::string text;
    if (messages)
        for (const std::string& message : *messages) text += message + "\n\n";
    return text;
}

// Inserts a break when `index` reaches `next`; a line break already in the text sets `next` anew
// from there. With "abcdef" and 4, the break goes in at index 4 and gives "abcd \nef".
std::string GUILogs::Wrap(std::string message, int maxLenght) {
    int next = maxLenght;
    for (int index = 0; index < static_cast<int>(message.size());) {
        if (message[index] == '\n') {
            next = index + maxLenght;
            ++index;
        } else if (index == next) {
            message.insert(index, " \n");
            // Steps over the inserted pair and one character of text, so the new break is not
            // taken for the message's own.
            index = next + 3;
            next += maxLenght + 3;
        } else {
            ++index;
        }
    }
    return message;
}

void GUILogs::Start() {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // Aspect ratios from 0.5 to 2 map to 0 to 1. At 2000 by 1000 pixels t is 1, the divisor 25,
    // size 40 and maxLenght 100 - 1 = 99.
    const float t = Clamp01((width / std::max(height, 1.0f) - 0.5f) / 1.5f);
    const float divisor = P_DEL + (L_DEL - P_DEL) * t;
    // A tiny screen would give a size of 0, which the line length divides by.
    size = std::max(1, static_cast<int>(height / divisor));
    maxLenght = static_cast<int>(LEN_KOEF * width / static_cast<float>(size)) - 1;
    kit::MakeScreen(Owner(), kit::Order::Developer);
    Object& handler = Owner().AddChild("Tooltips");
    handler.SetActive(false);
    tooltips::TooltipHandler::Build(handler, Rect::Of(Owner()));
    handler.SetActive(true);
    Rebuild();
}

void GUILogs::Update() {
    if (messages && messages->size() != _shownCount) Rebuild();
}

void GUILogs::ShowCopied(Rect& button) {
    if (Object* shown = _copied.Get()) shown->Destroy();
    tooltips::Tooltip* tooltip =
        tooltips::Tooltips::ShowTooltip(Localize("Studio_Logs_Copied"), &button, tooltips::Orientation::Below);
    if (!tooltip) return;
    // Lettered as the window is, and clear of the button whatever its size.
    tooltip->SetTextSize(static_cast<float>(size) / Canvas::ScaleFactor());
    tooltip->SetOffsetTarget(button.Size().y / 2 + kit::theme::Gap / 2);
    _copied = tooltip->Owner();
    StartRoutine(HideCopied(_copied));
}

// Holds its own handle because _copied may name a newer tooltip by then. After clicks at 0 s and 1
// s, the first routine finds its tooltip gone and the second tooltip stays until 3 s.
Routine GUILogs::HideCopied(Handle<Object> tooltip) {
    co_await RealSeconds(CopiedSeconds);
    if (tooltip) tooltip->Destroy();
}

void GUILogs::Rebuild() {
    if (Object* old = Owner().Find("Logs")) {
        if (auto* view = old->GetInChildren<ScrollView>()) scrollPosition = view->Offset();
        old->Destroy();
        // The old panel still exists here, so it gives up its name and a later Find("Logs") meets
        // the new one.
        old->SetName("Logs (old)");
    }
    // Set before the early return, so an emptied list counts as shown and is not rebuilt every
    // frame.
    _shownCount = messages ? messages->size() : 0;
    if (_shownCount == 0) return;

    const float fontSize = static_cast<float>(size) / Canvas::ScaleFactor();
    Object& panel = kit::AddPanel(Owner(), {.Name = "Logs",
                                            .Box = box::Fill(kit::theme::Margin),
                                            .Align = anchor::TopLeft,
                                            .Color = kit::theme::Backdrop});
    // On a desktop the game may hold the mouse for looking about; the window's buttons need it.
    kit::FreeCursorWhileShown(panel);
    Object& row = kit::AddRow(panel, {.Align = anchor::Left, .Stretches = false});
    const auto addButton = [&](std::string name, std::string_view key) -> Button& {
        Button& button =
            kit::AddButton(row, std::move(name), {.Label = std::string(key), .Box = box::Sized(Auto, fontSize * 1.9f)});
        kit::CaptionOf(button).SetFontSize(fontSize);
        return button;
    };
    Button& copy = addButton("LogsCopy", "Studio_Logs_Copy");
    ListenForLife(copy.OnClick, [this, button = Handle<Button>(copy)] {
        Extensions::CopyToClipboard(ClipboardText());
        ShowCopied(Rect::Of(button->Owner()));
    });
    ListenForLife(addButton("LogsClose", "Studio_Logs_Close").OnClick, [this] { Owner().Destroy(); });

    Object& list = kit::AddScrollList(panel, "LogsList");
    for (const std::string& message : *messages) {
        Object& field =
            kit::AddCard(list, {.Name = "LogsField", .Padding = Insets(fontSize * 0.5f), .Color = kit::theme::Well});
        Text& text = kit::AddLabel(
            field, "", {.Name = "LogsText", .Size = fontSize, .Align = anchor::TopLeft, .Face = Typeface::Body});
        text.SetText(Wrap(message, maxLenght));
    }
    if (auto* view = list.GetInParents<ScrollView>()) view->SetOffset(scrollPosition);
}

} // namespace sequora::studio

/*
 * Creates headings, labels and values, and keeps keyed texts in the current language. The three
 * makers differ in the default style they hand to AddText, which applies the caller's overrides
 * and attaches a key if there is one. The key lives in a LocalizedText beside the Text, which
 * remembers what it last wrote and so can tell whether other code has replaced it.
 */
#include "ui/kit/labels.h"

#include "engine/core/localization.h"
#include "ui/kit/containers.h"

namespace sequora::kit {

using namespace engine;

namespace {

/// Of the full size: how far best fit may go.
constexpr float SmallestFit = 0.6f;
constexpr float OutlinePerSize = 0.06f;

/// Keeps a text in the current language, until something else is written into it.
class LocalizedText final : public Behaviour {
public:
    void SetKey(std::string_view key) {
        _key = key;
        Write();
    }

private:
    void OnAttach() override {
        ListenForLife(Localization::OnLanguageChanged, [this] {
            // Text that differs from the last one written here came from elsewhere and is left
            // alone. The key is kept, and a later SetKey takes the text over again.
            if (Owner().Get<Text>()->GetText() == _written) Write();
        });
    }

    void Write() {
        // Remembered before it is shown, for the comparison on a language change. An empty key
        // clears the text without a lookup.
        _written = _key.empty() ? "" : Localize(_key);
        Owner().Get<Text>()->SetText(_written);
    }

    std::string _key;
    std::string _written;
};

Text& AddText(Object& parent, std::string_view key, TextStyle style, const TextSpec& spec) {
    style.Face = spec.Face.value_or(style.Face);
    style.Size = spec.Size.value_or(style.Size);
    // Worked out after the size override, so the limit follows the real size: a size of 30 may
    // shrink to 18.
    style.MinSize = style.Size * SmallestFit;
    style.Align = spec.Align;
    if (spec.IsOutlined) {
        // A size of 50 gets an outline of 3.
        style.Outline = style.Size * OutlinePerSize;
        style.OutlineColor = Color::Hex(0x0B0D0D, 0.85f);
    }
    const std::string name = !spec.Name.empty() ? spec.Name : std::string(key.empty() ? "Text" : key);
    Text& text = AddBox(parent, name, spec.Box).Add<Text>("", style, spec.Color);
    // Without a key no LocalizedText is added, so a language change does not touch the text.
    if (!key.empty()) SetKey(text, key);
    return text;
}

} // namespace

Text& AddHeading(Object& parent, std::string_view key, const TextSpec& spec) {
    const TextStyle style{.Face = Typeface::Heading,
                          .Size = theme::HeadingSize,
                          .Wraps = false,
                          .LetterSpacing = 0.035f,
                          .LineHeight = 1.05f};
    return AddText(parent, key, style, spec);
}

Text& AddLabel(Object& parent, std::string_view key, const TextSpec& spec) {
    return AddText(parent, key, {.Size = theme::BodySize}, spec);
}

Text& AddValue(Object& parent, std::string_view text, const TextSpec& spec) {
    // The empty key keeps the value out of localization. It also means the object is called "Text"
    // unless the spec names it.
    Text& value = AddText(parent, {}, {.Face = Typeface::Bold, .Size = theme::BodySize + 2, .Wraps = false}, spec);
    value.SetText(text);
    return value;
}

void SetKey(Text& text, std::string_view key) {
    // An existing LocalizedText is given the new key, so repeated calls do not pile up listeners
    // on one text.
    LocalizedText* localized = text.Owner().Get<LocalizedText>();
    (localized ? *localized : text.Owner().Add<LocalizedText>()).SetKey(key);
}

} // namespace sequora::kit

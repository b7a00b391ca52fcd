/*
 * Follows text from its characters to the screen: how it is split into lines, which glyph stands
 * for each letter, how tags and broken bytes are read, how the size is fitted to the box, and what
 * is finally drawn. The early tests shape text without any canvas, the later ones put text
 * elements on one and ask about their fit. The last test reads back the rendered picture.
 */
#include "engine/canvas/text.h"

#include "engine/canvas/shaped_text.h"
#include "engine/canvas/utf8.h"
#include "engine/core/localization.h"
#include "engine/render/renderer.h"
#include "support/canvas_test.h"

using namespace engine;

namespace {

using TextTest = CanvasTest;

// Breaks at size 1, so the width is given in ems. Each line is turned back into UTF-8 from its
// letters, with the end index excluded, which makes the results readable when a case fails.
std::vector<std::string> LinesOf(std::string_view text, float ems) {
    const ShapedText shaped(text, {});
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : shaped.Break(1, ems).Lines) {
        lines.emplace_back();
        for (std::size_t at = line.First; at < line.End; ++at) utf8::Append(lines.back(), shaped.Letters()[at].Code);
    }
    return lines;
}

TEST_F(TextTest, LinesBreakWhereEachScriptAllows) {
    // At 3.8 ems three ideographs fit. A full stop may not begin a line, so it takes the character
    // before it along. Korean breaks at its space, a word too long for a line is split, and an
    // empty text still has one empty line.
    const struct {
        const char* Text;
        std::vector<std::string> Lines;
    } cases[] = {
        {"check the pulse", {"check", "the pulse"}},
        {"a\n\nb", {"a", "", "b"}},
        {"000000000000", {"0000000", "00000"}},
        {"检查他的体温", {"检查他", "的体温"}},
        {"检查他。体温", {"检查", "他。体", "温"}},
        {"체온 검사실", {"체온", "검사실"}},
        {"", {""}},
    };
    for (const auto& each : cases) EXPECT_EQ(LinesOf(each.Text, 3.8f), each.Lines);
}

TEST_F(TextTest, EveryTypefaceHasTheSignsAndLettersOfEveryLanguage) {
    for (const Typeface face : {Typeface::Body, Typeface::Bold, Typeface::Heading})
        for (const char32_t code : std::u32string_view(U"°✔✓×∞€₽ßğİłțёЖ检疫감염あカ働"))
            EXPECT_FALSE(World::Get<Fonts>().Find(face, code).IsMissing) << std::hex << static_cast<int>(code);
}

TEST_F(TextTest, JapaneseDrawsTheCharactersThatItSharesWithChineseInItsOwnForms) {
    Fonts& fonts = World::Get<Fonts>();
    const auto coverageOf = [&](std::string_view language) {
        // The language has to be set before the glyph is looked up, because the same code leads to
        // different shapes. The pixels are compared, as the code alone cannot tell them apart.
        Localization::SetLanguage(language);
        return fonts.Rasterize(fonts.Find(Typeface::Body, U'直')).Coverage;
    };
    EXPECT_NE(coverageOf("Japanese"), coverageOf("Chinese"));
    EXPECT_EQ(coverageOf("Korean"), coverageOf("Chinese"));
}

TEST_F(TextTest, HeadingsDrawATurkishIWithItsDotAndSharpSAsTwoCapitals) {
    Fonts& fonts = World::Get<Fonts>();
    const auto glyphOf = [](char32_t code) {
        std::string text;
        utf8::Append(text, code);
        // The letter points to a glyph held by the fonts and not by the temporary text, so the
        // address can be compared after the text is gone.
        return ShapedText(text, {.Face = Typeface::Heading}).Letters().at(0).Shape;
    };
    EXPECT_EQ(glyphOf(U'i'), &fonts.Find(Typeface::Heading, U'i'));
    EXPECT_GT(fonts.Find(Typeface::Heading, U'ß').Advance, 1.5f * fonts.Find(Typeface::Heading, U'S').Advance)
        << "the heading face writes it SS";
    Localization::SetLanguage("Turkish");
    // Turkish has two letters: the dotted one needs a capital that keeps its dot, while the
    // dotless one keeps its own glyph.
    EXPECT_EQ(glyphOf(U'i'), &fonts.Find(Typeface::Heading, U'\u0130'));
    EXPECT_EQ(glyphOf(U'ı'), &fonts.Find(Typeface::Heading, U'ı'));
    EXPECT_EQ(ShapedText("i", {}).Letters().at(0).Shape, &fonts.Find(Typeface::Body, U'i')) << "only capitals change";
}

TEST_F(TextTest, TagsColourTheirSpanAndAnythingElseIsText) {
    const ShapedText shaped("a<color=#FF0000>b</color>c", {});
    // The tags themselves leave no letters behind, and after the closing tag the tint is empty
    // again.
    ASSERT_EQ(shaped.Letters().size(), 3u);
    EXPECT_EQ(shaped.Letters()[1].Tint, Color::Hex(0xFF0000));
    EXPECT_FALSE(shaped.Letters()[2].Tint);
    // A colour that cannot be read leaves its tags standing as text. The lone byte begins a
    // character that never ends, so it becomes the replacement sign.
    EXPECT_EQ(Put<Text>(_root, {}, "1 < 2 <color=no>\xE6</color>").PlainText(), "1 < 2 <color=no>\uFFFD");
}

TEST_F(TextTest, BestFitShrinksRatherThanSplitAWordAndOwnsUpToOverflow) {
    Text& text = Put<Text>(_root, box::Sized(100, 90), "Go", TextStyle{.Size = 40, .MinSize = 16});
    EXPECT_EQ(text.FittedSize(), 40);

    text.SetText("Quarantine");
    // At size 40 the word is too wide, though the box is high enough for two lines. It must shrink
    // to stay whole instead of breaking.
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_THAT(text.FittedSize(), testing::AllOf(testing::Gt(16), testing::Lt(30)));
    EXPECT_FALSE(text.Overflows());

    text.GetRect().SetSize({40, 20});
    // The size stops at its minimum even though the word still does not fit. The overflow is then
    // reported, also in the list of visible elements.
    EXPECT_EQ(text.FittedSize(), 16);
    EXPECT_TRUE(canvas::VisibleElements().at(0).Overflows);

    text.GetRect().SetSize({40, 200});
    EXPECT_GT(text.LineCount(), 1);
    EXPECT_TRUE(text.Overflows()) << "the lines fit, but the word is cut in two";
    text.SetText("检查他的体温检查他的体温");
    EXPECT_FALSE(text.Overflows()) << "ideographs break anywhere";
}

TEST_F(TextTest, AWideLineThatRunsPastTheScreensEdgeIsCutForThePlayer) {
    Text& text = Put<Text>(_root, box::At(anchor::Left, {0, 0}, {400, 60}), "Keep the post",
                           TextStyle{.Size = 40, .Align = anchor::Right});
    EXPECT_FALSE(canvas::VisibleElements().at(0).Overflows);
    // The box now ends at x = 250 and the text is set against that right end, so the letters are
    // still fully on the screen.
    text.Owner().Get<Rect>()->SetAnchoredPosition({-150, 0});
    EXPECT_FALSE(canvas::VisibleElements().at(0).Overflows) << "only the empty part of the box is off the screen";
    text.Owner().Get<Rect>()->SetAnchoredPosition({-250, 0});
    // The text fits its own box all along. Only the check against the screen can see that letters
    // are lost at x = 0.
    EXPECT_FALSE(text.Overflows());
    EXPECT_TRUE(canvas::VisibleElements().at(0).Overflows);
}

TEST_F(TextTest, AGlyphIsDrawnAsItsStrokesAndNotAsItsBox) {
    // The atlas is one channel; read as anything else, a glyph's whole box would be ink, or none of it.
    Put<Text>(_root, {}, "O", TextStyle{.Size = 200});
    RunFrames();
    const Picture screen = World::Get<Renderer>().Capture();
    // The corners start beyond the opposite ends, so the first bright pixel sets both. If there is
    // none, the width comes out negative and the assertion below stops the test before the middle
    // is read.
    glm::ivec2 low(screen.Width, screen.Height);
    glm::ivec2 high(-1);
    for (int y = 0; y < screen.Height; ++y)
        for (int x = 0; x < screen.Width; ++x)
            if (screen.At(x, y)[0] > 128) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
    ASSERT_GT(high.x - low.x, 60) << "the O shows";
    EXPECT_LT(high.x - low.x, 200) << "and only the O";
    // The middle of the bright area lies in the hole of the letter. It would be bright if the
    // whole box were filled.
    const glm::ivec2 middle = (low + high) / 2;
    EXPECT_LT(screen.At(middle.x, middle.y)[0], 64) << "its hole is clear";
}

} // namespace

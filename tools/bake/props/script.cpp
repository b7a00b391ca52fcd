/*
 * Cuts a recipe's text into nested statements, eating it from the front as it goes. ReadBlock
 * collects words until something ends the statement, and calls itself for a block in braces. Both
 * levels work on the same remaining text and line count, so the outer one carries on right after
 * the closing brace.
 */
#include "bake/props/script.h"

#include "engine/core/color.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake {
namespace {

constexpr std::size_t ColorLength = std::string_view("#RRGGBB").size();

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) : _text(text), _fileName(fileName) {}

    Script ReadBlock(const Statement* opener) {
        Script script;
        Statement next;
        const auto finish = [&] {
            if (!next.Words.empty() || next.HasBlock) script.push_back(std::move(next));
            next = {};
        };
        while (!_text.empty()) {
            // Set again until the first word arrives, so a statement that runs over several lines
            // is known by its first.
            if (next.Words.empty()) next.Place = fmt::format("{}:{}", _fileName, _line);
            if (Skip('}')) {
                if (!opener) throw std::runtime_error(next.Place + ": this } closes nothing");
                // A last statement needs no line break or semicolon before the brace.
                finish();
                return script;
            }
            if (Skip('{')) {
                // The brace must share a line with its statement: after a line break it opens a
                // block without words.
                next.HasBlock = true;
                next.Block = ReadBlock(&next);
                finish();
            } else if (Skip(',')) {
                // Swallowing the line break lets a statement go on after a comma.
                while (Skip(' ') || Skip('\n')) {
                }
            } else if (Skip('\n') || Skip(';')) {
                finish();
            } else if (IsAtComment()) {
                // The line break stays, so that it still ends the statement before the comment.
                _text.remove_prefix(std::min(_text.find('\n'), _text.size()));
            } else if (!Skip(' ') && !Skip('\t') && !Skip('\r')) {
                next.Words.push_back(ReadWord());
            }
        }
        if (opener) throw std::runtime_error(opener->Place + ": this { is never closed");
        finish();
        return script;
    }

private:
    bool Skip(char sign) {
        if (!_text.starts_with(sign)) return false;
        _text.remove_prefix(1);
        if (sign == '\n') ++_line;
        return true;
    }

    // `#` opens a comment unless a colour follows. This is asked only where a word could begin, so
    // the sign inside a word is kept.
    bool IsAtComment() const { return _text.starts_with('#') && !engine::Color::Parse(_text.substr(0, ColorLength)); }

    /// Between parentheses, spaces and commas belong to the word.
    std::string ReadWord() {
        std::size_t length = 0;
        // `f(1, 2)` stays one word because the depth is 1 at the comma and the space. A line break
        // ends the word even there.
        for (int depth = 0; length < _text.size() && _text[length] != '\n'; ++length) {
            depth += (_text[length] == '(') - (_text[length] == ')');
            if (depth <= 0 && std::string_view(" \t\r,;{}").find(_text[length]) != std::string_view::npos) break;
        }
        const std::string word(_text.substr(0, length));
        _text.remove_prefix(length);
        return word;
    }

    std::string_view _text;
    const std::string& _fileName;
    int _line = 1;
};

} // namespace

Script ParseScript(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).ReadBlock(nullptr);
}

} // namespace bake

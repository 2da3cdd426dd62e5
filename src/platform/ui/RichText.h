#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"

// Rich-text markup of UI texts: <color=#RRGGBBAA>, <color=#RRGGBB> or <color=name> ... </color> (nested),
// and <b>, <i>, <size=N> with their closing tags, which are accepted and dropped. Anything that is not
// a well-formed tag (an unknown name, a bad colour, a stray "<") stays in the text as written.
namespace RichText {
struct Char {
    uint32_t codepoint;
    bool hasColor;  // false: the text's own colour
    Color color;
};

// Decodes UTF-8 (composing decomposed accents) into characters with their colours. `out` is cleared
// first and keeps its capacity. With `markup` false, tags are plain text.
void Parse(std::string_view text, bool markup, std::vector<Char>& out);
// "#RRGGBB", "#RRGGBBAA" or a colour name (aqua, black, blue, brown, cyan, darkblue, fuchsia, green,
// grey/gray, lightblue, lime, magenta, maroon, navy, olive, orange, purple, red, silver, teal, white,
// yellow), optionally in double quotes. False, `out` unchanged, for anything else.
bool ParseColor(std::string_view value, Color& out);
// The colour as eight hexadecimal digits RRGGBBAA (upper case), each channel rounded from 0..1.
std::string ToHex(Color c);
}  // namespace RichText

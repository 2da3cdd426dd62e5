/*
 * Turns marked-up UTF-8 text into a flat list of coloured characters, and converts colours from
 * and to their written form. Parse walks the text once: at a '<' it asks ReadTag, which hands
 * colour values to ParseColor. A recognised tag changes at most the colour stack and yields no
 * character; everything else is decoded and takes the colour on top of the stack. No state is kept
 * between calls.
 */
#include "platform/ui/RichText.h"

#include <cmath>

#include "platform/ui/Utf8.h"

namespace {
struct NamedColor {
    const char* name;
    uint32_t rgb;
};
constexpr NamedColor kNames[] = {
    {"aqua", 0x00FFFF},    {"black", 0x000000},    {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},    {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500},  {"purple", 0x800080},   {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},    {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
};

// -1 marks a character that is not a hex digit; ParseColor rejects the whole colour on it.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Folds ASCII letters only; other bytes must match exactly, so the result does not depend on the
// locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool IsDigits(std::string_view v) {
    if (v.empty()) return false;
    for (char c : v)
        if (c < '0' || c > '9') return false;
    return true;
}

enum class TagKind { None, ColorOpen, ColorClose, Dropped };

// Recognises a tag starting at text[pos] == '<'; sets `end` past its '>'.
TagKind ReadTag(std::string_view text, size_t pos, size_t& end, Color& color) {
    // The body runs to the first '>' whatever lies between. A stray '<' before a real tag
    // therefore swallows that tag and matches nothing; Parse keeps the stray one as text and then
    // finds the real tag on its own.
    size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return TagKind::None;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    end = close + 1;
    if (EqualsIgnoreCase(body, "/color")) return TagKind::ColorClose;
    if (body.size() > 6 && EqualsIgnoreCase(body.substr(0, 6), "color=")) {
        Color c;
        if (!RichText::ParseColor(body.substr(6), c)) return TagKind::None;
        color = c;
        return TagKind::ColorOpen;
    }
    for (std::string_view plain : {"b", "/b", "i", "/i", "/size"})
        if (EqualsIgnoreCase(body, plain)) return TagKind::Dropped;
    if (body.size() > 5 && EqualsIgnoreCase(body.substr(0, 5), "size=") && IsDigits(body.substr(5)))
        return TagKind::Dropped;
    return TagKind::None;
}
}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // Six digits leave alpha at 255, so "#FF8000" gives 255, 128, 0, 255. `out` is written
        // only after every digit has passed, which keeps it unchanged on failure.
        int ch[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            ch[i / 2] = hi * 16 + lo;
        }
        out = {ch[0] / 255.f, ch[1] / 255.f, ch[2] / 255.f, ch[3] / 255.f};
        return true;
    }
    for (const NamedColor& n : kNames)
        if (EqualsIgnoreCase(v, n.name)) {
            out = {float((n.rgb >> 16) & 0xFF) / 255.f, float((n.rgb >> 8) & 0xFF) / 255.f,
                   float(n.rgb & 0xFF) / 255.f, 1};
            return true;
        }
    return false;
}

std::string RichText::ToHex(Color c) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (float ch : {c.r, c.g, c.b, c.a}) {
        // The clamp keeps v within 0..255, so both digit indexes stay below 16. A channel of 0.5
        // gives 127.5, rounds to 128 and is written as "80".
        int v = int(std::lround(Mathf::Clamp01(ch) * 255.f));
        s += digits[v >> 4];
        s += digits[v & 15];
    }
    return s;
}

void RichText::Parse(std::string_view text, bool markup, std::vector<Char>& out) {
    out.clear();
    constexpr int kMaxDepth = 16;
    Color stack[kMaxDepth];
    int depth = 0;  // open colour tags on the stack
    int overflow =
        0;  // tags opened beyond kMaxDepth: counted, and their text keeps the deepest stored colour
    size_t pos = 0;
    while (pos < text.size()) {
        if (markup && text[pos] == '<') {
            size_t end = pos;
            Color c;
            TagKind kind = ReadTag(text, pos, end, c);
            if (kind != TagKind::None) {
                if (kind == TagKind::ColorOpen) {
                    if (depth < kMaxDepth)
                        stack[depth++] = c;
                    else
                        ++overflow;
                } else if (kind == TagKind::ColorClose) {
                    // Overflowed tags are the innermost, so closing tags use them up first: after
                    // 18 opens depth is 16 and overflow 2, and only the third close pops a stored
                    // colour.
                    if (overflow > 0)
                        --overflow;
                    else if (depth > 0)
                        --depth;
                }
                pos = end;
                continue;
            }
        }
        uint32_t cp = Utf8::Decode(text, pos);
        if (Utf8::IsCombiningMark(cp) && !out.empty()) {
            // The composed character keeps its base's colour, even when a colour tag stood between
            // the two. When Compose returns 0 the mark becomes a character of its own.
            if (uint32_t composed = Utf8::Compose(out.back().codepoint, cp)) {
                out.back().codepoint = composed;
                continue;
            }
        }
        Char ch{cp, depth > 0, depth > 0 ? stack[depth - 1] : Color{}};
        out.push_back(ch);
    }
}

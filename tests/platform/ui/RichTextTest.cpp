/*
 * Checks the rich text parser, which turns a string with tags into a list of characters, each with
 * a code point and perhaps a colour of its own. The table test sends each row through
 * RichText::Parse and compares two strings built from the one result, the text left over and a
 * colour letter per character, so a fault in either shows separately. The other tests look at
 * single code points, broken input and the conversion between colours and hex.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace {
// The visible text, with each character written as itself and its colour as a letter code:
// '.' for the text's own colour, 'r' red, 'g' green, 'b' blue, 'y' yellow, 'h' half-transparent red,
// '?' for any other colour.
std::string Colours(const std::vector<RichText::Char>& chars) {
    std::string s;
    for (const auto& c : chars) {
        if (!c.hasColor) {
            s += '.';
            continue;
        }
        const Color& k = c.color;
        // The tolerance of 0.01 is wider than one 8-bit step (1/255, about 0.004), so rounding
        // passes, while half alpha (0x80 / 255, about 0.502) stays distinct from full alpha.
        auto is = [&](float r, float g, float b, float a) {
            return std::abs(k.r - r) < 0.01f && std::abs(k.g - g) < 0.01f && std::abs(k.b - b) < 0.01f &&
                   std::abs(k.a - a) < 0.01f;
        };
        s += is(1, 0, 0, 1)              ? 'r'
             : is(0, 1, 0, 1)            ? 'g'
             : is(0, 0, 1, 1)            ? 'b'
             : is(1, 1, 0, 1)            ? 'y'
             : is(1, 0, 0, 0x80 / 255.f) ? 'h'
                                         : '?';
    }
    return s;
}

// Encodes the code points back to UTF-8, so the result can be compared with the literals in the
// table byte for byte.
std::string Visible(const std::vector<RichText::Char>& chars) {
    std::string s;
    for (const auto& c : chars) Utf8::Append(s, c.codepoint);
    return s;
}

// One row of the table. The colours string has one letter per parsed character, not per byte:
// "Chúc mừng" needs nine letters although it takes more bytes. A tag that stays literal counts its
// own characters as well.
struct TagCase {
    const char* name;
    const char* input;
    bool markup;
    const char* visible;
    const char* colours;
};
}  // namespace

class RichTextTable : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTable, ParsesColourTags) {
    const TagCase& c = GetParam();
    std::vector<RichText::Char> out;
    RichText::Parse(c.input, c.markup, out);
    EXPECT_EQ(Visible(out), c.visible);
    EXPECT_EQ(Colours(out), c.colours);
}

// The last argument names each case after its row. GoogleTest needs these names to be unique and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTable,
    ::testing::Values(
        TagCase{"Plain", "abc", true, "abc", "..."},
        TagCase{"HexWithAlpha", "<color=#FF0000FF>ab</color>c", true, "abc", "rr."},
        TagCase{"HexWithoutAlpha", "x<color=#00ff00>y</color>", true, "xy", ".g"},
        TagCase{"HalfAlpha", "<color=#FF000080>a</color>", true, "a", "h"},
        TagCase{"Named", "<color=yellow>a</color><color=Blue>b</color>", true, "ab", "yb"},
        TagCase{"QuotedName", "<color=\"red\">a</color>", true, "a", "r"},
        TagCase{"Nested", "<color=red>a<color=blue>b</color>c</color>d", true, "abcd", "rbr."},
        TagCase{"UnclosedRunsToTheEnd", "<color=lime>ab", true, "ab", "gg"},
        TagCase{"StrayCloseIsDropped", "a</color>b", true, "ab", ".."},
        TagCase{"BadHexStaysLiteral", "<color=#GG0000>a", true, "<color=#GG0000>a", "................"},
        TagCase{"FiveHexDigitsStayLiteral", "<color=#12345>", true, "<color=#12345>", ".............."},
        TagCase{"UnknownNameStaysLiteral", "<color=teal2>", true, "<color=teal2>", "............."},
        TagCase{"LessThanInText", "1 < 2 > 0", true, "1 < 2 > 0", "........."},
        TagCase{"UnterminatedTag", "a<color=red", true, "a<color=red", "..........."},
        TagCase{"BoldItalicSizeDropped", "<b>a</b><i>b</i><size=40>c</size>", true, "abc", "..."},
        TagCase{"MarkupOff", "<color=red>a</color>", false, "<color=red>a</color>", "...................."},
        TagCase{"Vietnamese", "<color=red>Chúc</color> mừng", true, "Chúc mừng", "rrrr....."}),
    [](const ::testing::TestParamInfo<TagCase>& i) { return std::string(i.param.name); });

TEST(RichTextTest, DecomposedVietnameseIsComposed) {
    std::vector<RichText::Char> out;
    // e + dot below + circumflex, and a + breve + acute: two characters, as fonts draw them best.
    RichText::Parse("e\xCC\xA3\xCC\x82 a\xCC\x86\xCC\x81", true, out);
    // Two composed characters and the space between them, from six code points of input.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].codepoint, 0x1EC7u);  // ệ
    EXPECT_EQ(out[2].codepoint, 0x1EAFu);  // ắ
    // A mark with nothing to compose with stays a separate character.
    RichText::Parse("x\xCC\x81", true, out);
    // The same vector held three characters before, so this count also shows that Parse replaces
    // the old content and does not append to it.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].codepoint, 0x301u);
}

TEST(RichTextTest, BrokenUtf8BecomesReplacementCharacters) {
    std::vector<RichText::Char> out;
    RichText::Parse("a\xC3", true, out);  // cut short
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].codepoint, Utf8::kReplacement);
    RichText::Parse("\xE0\x80\x80z", true, out);  // overlong
    // The three overlong bytes give a single replacement character, and the z after them is still
    // read normally.
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].codepoint, Utf8::kReplacement);
    EXPECT_EQ(out[1].codepoint, uint32_t('z'));
    RichText::Parse("\xFF\xFE", true, out);
    // Neither byte can occur in UTF-8, and each counts as one character of its own.
    EXPECT_EQ(out.size(), 2u);
}

TEST(RichTextTest, HexRoundTrip) {
    Color c;
    ASSERT_TRUE(RichText::ParseColor("#1E1B2E80", c));
    EXPECT_EQ(RichText::ToHex(c), "1E1B2E80");
    // 0.5 * 255 is 127.5, which has to round up to 128 (80 in hex); cutting it off would give 7F.
    EXPECT_EQ(RichText::ToHex({1, 0.5f, 0, 1}), "FF8000FF");
    EXPECT_FALSE(RichText::ParseColor("#1E1B2", c));
    EXPECT_FALSE(RichText::ParseColor("", c));
}

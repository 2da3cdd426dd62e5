#pragma once

#include "platform/render/TextAnchor.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

class FontInstance;

enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : uint8_t { Truncate, Overflow };

// A UI text in its RectTransform. UTF-8 (Vietnamese included; decomposed accents are composed), rich-text
// <color> tags, '\n' line breaks, word wrapping at the rect's width. Sizes are canvas units: fontSize is
// the em size; glyphs are rasterised at fontSize x the canvas scale so they stay sharp at any window size.
// Lines are the face's own line skip apart (x lineSpacing), which leaves room for stacked marks.
// With bestFit the text is laid out smaller, down to bestFitMinSize, until it fits its rect.
// Layout is cached and redone only when the text, font, size, alignment, wrapping or rect changes.
class Text : public Graphic {
public:
    std::string text;
    FontFace font = FontFace::Body;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    // A copy of the glyphs drawn underneath, offset by shadowOffset (canvas units), for legibility.
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.45f};
    Vector2 shadowOffset{0, -4};
    // Shrinks the text (never below bestFitMinSize) until FitsRect holds: for labels whose translations
    // differ in length.
    bool bestFit = false;
    int bestFitMinSize = 16;

    Text() { raycastTarget = false; }

    void SetText(std::string_view value) { text.assign(value); }

    // The advance of a character at the font's size, canvas units (0 when no font could be opened).
    float CharacterAdvance(uint32_t codepoint) const;
    // Width of the widest line without wrapping / height of the laid out lines, canvas units.
    float preferredWidth();
    float preferredHeight();
    // Baseline-to-baseline distance, canvas units.
    float lineHeight() const;

    // One laid out character: pen position on its baseline in the rect's local space.
    struct LaidGlyph {
        uint32_t codepoint;
        float x, baseline;
        bool hasColor;
        Color color;
    };
    // The current layout (redone when needed).
    const std::vector<LaidGlyph>& Layout();
    int lineCount();
    // The size the layout uses: fontSize, or smaller with bestFit.
    int shownFontSize();
    // The box the laid glyphs' ink covers, accents above and below included, in the rect's local space
    // (canvas units); width 0 when nothing is laid out.
    Rect inkBounds();
    // Whether the laid text stays in its rect: no line cut off by truncation and no ink outside it.
    bool FitsRect();

    void Draw(UIDrawContext& ctx) override;

private:
    void EnsureLayout();
    // Lays the text out at `size` into the members below.
    void LayOutAt(int size, const Rect& r);
    bool FitsLaid() const;
    void Emit(UIDrawContext& ctx, FontInstance* render, float k, Vector2 offset, bool shadowPass);

    std::vector<RichText::Char> chars_;
    std::vector<LaidGlyph> glyphs_;
    std::vector<float> advances_;
    float preferredWidth_ = 0, preferredHeight_ = 0;
    int lines_ = 0;
    bool truncated_ = false;
    Rect ink_;
    int shownSize_ = 0;
    // What the cached layout was made from.
    std::string laidText_;
    FontFace laidFont_ = FontFace::Body;
    int laidSize_ = -1;
    bool laidBestFit_ = false;
    int laidMinSize_ = -1;
    TextAnchor laidAlignment_ = TextAnchor::UpperLeft;
    float laidSpacing_ = -1;
    bool laidRich_ = false;
    HorizontalWrapMode laidHorizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode laidVertical_ = VerticalWrapMode::Overflow;
    Rect laidRect_;
    uint32_t laidGeneration_ = 0;
};

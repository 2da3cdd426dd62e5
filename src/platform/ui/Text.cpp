/*
 * Lays a string out into positioned glyphs inside the element's rect and draws them. The layout
 * queries and Draw first call EnsureLayout, which does nothing while its inputs are unchanged;
 * otherwise it parses the markup and runs LayOutAt, several times when best fit has to search for
 * a size. Each LayOutAt run replaces the glyphs, ink box, line count and preferred size with those
 * of one font size. Draw then picks a raster size for the screen, and Emit scales those pictures
 * back onto the laid positions.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/RenderBatch.h"

namespace {
// Half-open range of indexes into chars_. The width leaves out trailing spaces, so they do not
// shift centred or right-aligned lines.
struct LineSpan {
    size_t begin, end;
    float width;
};

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x00A0;
}

// Relies on TextAnchor running row by row, three to a row from the top left: value 5 is column 2,
// row 1, the right end of the middle row.
int Column(TextAnchor a) {
    return int(a) % 3;
}
int Row(TextAnchor a) {
    return int(a) / 3;
}
}  // namespace

// Measured at fontSize, not at the size best fit may have chosen, and without kerning.
float Text::CharacterAdvance(uint32_t codepoint) const {
    return Font::Get(font, fontSize)->Glyph(codepoint).advance;
}

float Text::lineHeight() const {
    return Font::Get(font, fontSize)->lineSkip() * lineSpacing;
}

float Text::preferredWidth() {
    EnsureLayout();
    return preferredWidth_;
}

float Text::preferredHeight() {
    EnsureLayout();
    return preferredHeight_;
}

// The reference is to the live buffer, which the next layout refills.
const std::vector<Text::LaidGlyph>& Text::Layout() {
    EnsureLayout();
    return glyphs_;
}

int Text::lineCount() {
    EnsureLayout();
    return lines_;
}

int Text::shownFontSize() {
    EnsureLayout();
    return shownSize_;
}

Rect Text::inkBounds() {
    EnsureLayout();
    return ink_;
}

bool Text::FitsRect() {
    EnsureLayout();
    return FitsLaid();
}

bool Text::FitsLaid() const {
    // Dropped lines leave no ink, so the ink box alone would seem to fit. EnsureLayout calls this
    // while trying sizes, hence it reads the laid state without asking for a layout.
    if (truncated_) return false;
    if (glyphs_.empty() || ink_.width <= 0) return true;
    // Canvas units (0.2% of the canvas width, under a pixel on a phone): a letter whose left bearing
    // is negative overhangs the edge it is aligned to by about one unit.
    constexpr float kSlack = 2;
    const Rect& r = laidRect_;
    return ink_.xMin() >= r.xMin() - kSlack && ink_.xMax() <= r.xMax() + kSlack &&
           ink_.yMin() >= r.yMin() - kSlack && ink_.yMax() <= r.yMax() + kSlack;
}

void Text::EnsureLayout() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    uint32_t generation = Font::generation();
    // Every input the layout reads needs a term here and a copy below, or a change to it would
    // leave old glyphs in place. Tint and shadow are absent because Emit reads them at each draw.
    if (laidText_ == text && laidFont_ == font && laidSize_ == fontSize && laidBestFit_ == bestFit &&
        laidMinSize_ == bestFitMinSize && laidAlignment_ == alignment && laidSpacing_ == lineSpacing &&
        laidRich_ == richText && laidHorizontal_ == horizontalOverflow && laidVertical_ == verticalOverflow &&
        laidRect_.x == r.x && laidRect_.y == r.y && laidRect_.width == r.width &&
        laidRect_.height == r.height && laidGeneration_ == generation)
        return;
    laidText_ = text;
    laidFont_ = font;
    laidSize_ = fontSize;
    laidBestFit_ = bestFit;
    laidMinSize_ = bestFitMinSize;
    laidAlignment_ = alignment;
    laidSpacing_ = lineSpacing;
    laidRich_ = richText;
    laidHorizontal_ = horizontalOverflow;
    laidVertical_ = verticalOverflow;
    laidRect_ = r;
    laidGeneration_ = generation;

    // Parsed once; the characters do not depend on the size, so all the tries below share them.
    RichText::Parse(text, richText, chars_);
    LayOutAt(fontSize, r);
    if (!bestFit || FitsLaid()) return;
    // The largest size that fits, found by halving the range; the smallest allowed when none does.
    int lo = std::clamp(bestFitMinSize, 1, fontSize), hi = fontSize - 1, best = lo;
    // fontSize has just failed, so the search starts one below it. With a range of 10..39 and 30
    // the largest fit, it tries 24 (fits), 32 (no), 28 (fits), 30 (fits), 31 (no).
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        LayOutAt(mid, r);
        if (FitsLaid()) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // The last size tried may be a failed one, 31 in that example, so the best is laid out again.
    if (shownSize_ != best) LayOutAt(best, r);
}

void Text::LayOutAt(int size, const Rect& r) {
    shownSize_ = size;
    FontInstance* f = Font::Get(font, size);
    const size_t n = chars_.size();
    advances_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        uint32_t cp = chars_[i].codepoint;
        // No kerning across a line break. An advance of 20 with a kerning of -2 is stored as 18.
        float kern = i > 0 && chars_[i - 1].codepoint != '\n' ? f->Kerning(chars_[i - 1].codepoint, cp) : 0.f;
        advances_[i] = cp == '\n' ? 0.f : f->Glyph(cp).advance + kern;
    }

    // Unwrapped widths give the preferred width.
    preferredWidth_ = 0;
    float x = 0, trimmed = 0;
    for (size_t i = 0; i < n; ++i) {
        if (chars_[i].codepoint == '\n') {
            preferredWidth_ = std::max(preferredWidth_, trimmed);
            x = trimmed = 0;
            continue;
        }
        x += advances_[i];
        if (!IsSpace(chars_[i].codepoint)) trimmed = x;
    }
    preferredWidth_ = std::max(preferredWidth_, trimmed);

    // Line breaking: at '\n', and when wrapping, before the word that would cross the right edge (a word
    // longer than the whole width is broken between characters).
    static std::vector<LineSpan> spans;
    spans.clear();
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && r.width > 0;
    // The small allowance keeps rounding error from wrapping a line that fits exactly.
    const float limit = r.width + 0.01f;
    auto pushLine = [&](size_t b, size_t e) {
        float w = 0, lineTrimmed = 0;
        for (size_t k = b; k < e; ++k) {
            w += advances_[k];
            if (!IsSpace(chars_[k].codepoint)) lineTrimmed = w;
        }
        spans.push_back({b, e, lineTrimmed});
    };
    size_t begin = 0, i = 0;
    long lastSpace = -1;
    x = 0;
    while (i < n) {
        uint32_t cp = chars_[i].codepoint;
        if (cp == '\n') {
            pushLine(begin, i);
            begin = ++i;
            x = 0;
            lastSpace = -1;
            continue;
        }
        // Requiring i > begin gives each wrapped line at least one character, so a rect narrower
        // than a glyph cannot stall the loop. Spaces never trigger a break; they may hang past the
        // edge.
        if (wrap && i > begin && !IsSpace(cp) && x + advances_[i] > limit) {
            if (lastSpace >= long(begin)) {
                pushLine(begin, size_t(lastSpace));
                // The space at the break belongs to neither line. i goes back to the start of the
                // word, which is measured again on the new line.
                begin = i = size_t(lastSpace) + 1;
            } else {
                pushLine(begin, i);
                begin = i;
            }
            x = 0;
            lastSpace = -1;
            continue;
        }
        if (IsSpace(cp)) lastSpace = long(i);
        x += advances_[i];
        ++i;
    }
    // Runs even for an empty range, so empty text has one line and "a\n" has two.
    pushLine(begin, n);

    const float lineH = f->lineSkip() * lineSpacing;
    const float ascent = f->ascent(), descent = f->descent();
    size_t count = spans.size();
    truncated_ = false;
    // With lineH 40, ascent 30 and descent 8, a rect 80 high keeps two lines (78) and drops the
    // third (118).
    if (verticalOverflow == VerticalWrapMode::Truncate) {
        // Keep the lines whose full height fits.
        size_t fit = 0;
        while (fit < count && float(fit) * lineH + ascent + descent <= r.height + 0.01f) ++fit;
        truncated_ = fit < count;
        count = fit;
    }
    lines_ = int(count);
    float blockH = count > 0 ? float(count - 1) * lineH + ascent + descent : 0.f;
    // Counts truncated lines too, and depends on the wrapping, unlike preferredWidth_.
    preferredHeight_ = spans.empty() ? 0.f : float(spans.size() - 1) * lineH + ascent + descent;
    // A block taller than the rect sticks out at the bottom, at both ends equally, or at the top,
    // for rows 0, 1 and 2.
    float top = Row(alignment) == 0   ? r.yMax()
                : Row(alignment) == 1 ? r.center().y + blockH * 0.5f
                                      : r.yMin() + blockH;

    glyphs_.clear();
    float inkL = 0, inkR = 0, inkB = 0, inkT = 0;
    bool anyInk = false;
    for (size_t l = 0; l < count; ++l) {
        const LineSpan& s = spans[l];
        float baseline = top - ascent - float(l) * lineH;
        int col = Column(alignment);
        float pen = col == 0   ? r.xMin()
                    : col == 1 ? r.xMin() + (r.width - s.width) * 0.5f
                               : r.xMax() - s.width;
        for (size_t k = s.begin; k < s.end; ++k) {
            const RichText::Char& c = chars_[k];
            // Kerning belongs before the glyph; the advance array holds it with the glyph's own advance.
            float kern = k > s.begin ? advances_[k] - f->Glyph(c.codepoint).advance : 0.f;
            pen += kern;
            glyphs_.push_back({c.codepoint, pen, baseline, c.hasColor, c.color});
            const GlyphInfo& gi = f->Glyph(c.codepoint);
            // Glyphs without ink, such as spaces, must not widen the box; the first inked glyph
            // seeds it, so the zero start values never count.
            if (gi.inkRight > gi.inkLeft || gi.inkTop > gi.inkBottom) {
                float gl = pen + gi.inkLeft, gr = pen + gi.inkRight, gb = baseline + gi.inkBottom,
                      gt = baseline + gi.inkTop;
                inkL = anyInk ? std::min(inkL, gl) : gl;
                inkR = anyInk ? std::max(inkR, gr) : gr;
                inkB = anyInk ? std::min(inkB, gb) : gb;
                inkT = anyInk ? std::max(inkT, gt) : gt;
                anyInk = true;
            }
            // The kerning was added before the glyph, so both steps together move the pen by
            // advances_[k].
            pen += advances_[k] - kern;
        }
    }
    ink_ = anyInk ? Rect{inkL, inkB, inkR - inkL, inkT - inkB} : Rect{};
}

void Text::Emit(UIDrawContext& ctx, FontInstance* render, float k, Vector2 offset, bool shadowPass) {
    const Transform::Affine& m = ctx.toPixel;
    // Sharp glyphs: when drawn unrotated at about one picture pixel per screen pixel, each glyph's corner
    // is put on a whole pixel.
    bool snap = std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && std::fabs(m.a * k - 1.f) < 0.02f &&
                std::fabs(-m.d * k - 1.f) < 0.02f;
    Color base = DrawColor(ctx);
    // Scaled by the text's alpha, so the shadow fades along with it.
    Color shadowC{shadowColor.r, shadowColor.g, shadowColor.b, shadowColor.a * base.a};
    for (const LaidGlyph& g : glyphs_) {
        if (g.codepoint == ' ') continue;
        const GlyphInfo& gi = render->RenderedGlyph(g.codepoint, ctx.renderer);
        if (gi.picture.w <= 0) continue;
        float left = g.x + gi.left * k + offset.x;
        float top = g.baseline + gi.top * k + offset.y;
        float w = float(gi.picture.w) * k, h = float(gi.picture.h) * k;
        Vector2 corners[4] = {ctx.Px({left, top - h}), ctx.Px({left + w, top - h}), ctx.Px({left + w, top}),
                              ctx.Px({left, top})};
        if (snap) {
            // All four corners move by the top-left corner's rounding, which keeps the glyph's
            // size: a corner at (10.3, 20.6) shifts the quad by (-0.3, 0.4).
            Vector2 d{std::round(corners[3].x) - corners[3].x, std::round(corners[3].y) - corners[3].y};
            for (Vector2& p : corners) p += d;
        }
        Color c = base;
        if (shadowPass) {
            c = shadowC;
        } else if (g.hasColor) {
            // A markup colour replaces the text's own colour but still takes the tint and the
            // overall alpha.
            c = {g.color.r * tint.r, g.color.g * tint.g, g.color.b * tint.b, g.color.a * base.a};
        }
        ctx.batch->Picture(gi.picture, corners, c, BlendMode::Alpha);
    }
}

void Text::Draw(UIDrawContext& ctx) {
    if (text.empty() || DrawColor(ctx).a <= 0.001f) return;
    EnsureLayout();
    if (glyphs_.empty() || !ctx.renderer) return;
    // A text grown by its transform (the UI scale) is rasterised larger, so it stays sharp; the growth is
    // taken in quarter steps so a tween does not open a font per frame.
    float grown = ctx.canvasScale > 0 ? std::hypot(ctx.toPixel.a, ctx.toPixel.b) / ctx.canvasScale : 1.f;
    // Growth 1.1 rounds to 1, growth 1.2 to 1.25; shrunken text stays at 1.
    grown = std::max(1.f, std::round(grown * 4.f) / 4.f);
    int px = std::clamp(int(std::lround(float(shownSize_) * ctx.canvasScale * grown)), 1, 256);
    FontInstance* render = Font::Get(font, px);
    if (!render->valid()) return;
    // Uses px after rounding and clamping, so the drawn size still matches the layout: size 40
    // rasterised at 25 gives k = 1.6.
    float k = float(shownSize_) / float(px);  // canvas units per picture pixel
    // The whole shadow pass goes first, so no letter's shadow covers its neighbour.
    if (shadow) Emit(ctx, render, k, shadowOffset, true);
    Emit(ctx, render, k, {}, false);
}

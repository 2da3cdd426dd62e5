#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/Fonts.h"
#include "platform/render/RenderFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {
const char* kVietnamese = "Chúc mừng · Nhiệm vụ · Cửa hàng · Điểm số";
}

// Measuring needs no renderer; texts live in a 1080 x 1920 canvas.
class TextLayoutTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = UIFactory::CreateCanvas(*scene, "Canvas");
    }
    Text* Make(const char* s, Vector2 size, TextAnchor a = TextAnchor::UpperLeft, FontFace f = FontFace::Body,
               int px = 40) {
        return UIFactory::CreateText(*scene, "Text", canvas->transform,
                                     UILayout::At({0.5f, 0.5f}, {0, 0}, size), s, f, px, a);
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextLayoutTest, VietnameseMeasuresWithEveryCharacter) {
    Text* t = Make(kVietnamese, {2000, 100}, TextAnchor::UpperLeft, FontFace::Display, 60);
    EXPECT_GT(t->preferredWidth(), 0.f);
    for (uint32_t cp : {0x00FAu, 0x1EEBu, 0x1EC7u, 0x1EE5u, 0x1EADu, 0x1EC3u, 0x0111u, 0x1ED1u})
        EXPECT_GT(t->CharacterAdvance(cp), 0.f) << std::hex << cp;
    EXPECT_GT(t->CharacterAdvance('W'), t->CharacterAdvance('i'));
    // One laid out glyph per character (the middle dots and spaces included), on one line.
    EXPECT_EQ(t->Layout().size(), 41u);
    EXPECT_EQ(t->lineCount(), 1);
    // The width is the sum of the advances (plus kerning, which these faces barely use).
    float sum = 0;
    for (const auto& g : t->Layout()) sum += t->CharacterAdvance(g.codepoint);
    EXPECT_NEAR(t->preferredWidth(), sum, sum * 0.03f);
    EXPECT_FLOAT_EQ(t->lineHeight(), Font::Get(FontFace::Display, 60)->lineSkip());
}

TEST_F(TextLayoutTest, WrapsAtWordsInsideTheRect) {
    Text* t = Make(kVietnamese, {300, 600});
    EXPECT_GE(t->lineCount(), 3);
    float left = -150, right = 150;
    for (const auto& g : t->Layout()) {
        EXPECT_GE(g.x, left - 0.01f);
        EXPECT_LE(g.x + t->CharacterAdvance(g.codepoint), right + 1.f) << "glyph past the right edge";
    }
    // Lines are one line skip apart.
    float first = t->Layout().front().baseline, last = t->Layout().back().baseline;
    EXPECT_NEAR(first - last, float(t->lineCount() - 1) * t->lineHeight(), 0.01f);
    // Without wrapping everything stays on one line.
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(t->lineCount(), 1);
    // A forced break makes two lines even then.
    t->SetText("Cửa hàng\nChúc mừng");
    EXPECT_EQ(t->lineCount(), 2);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlock) {
    Text* centre = Make("Nhiệm vụ", {800, 400}, TextAnchor::MiddleCenter);
    float w = centre->preferredWidth();
    EXPECT_NEAR(centre->Layout().front().x, -w / 2, 0.5f);
    Text* right = Make("Nhiệm vụ", {800, 400}, TextAnchor::LowerRight);
    EXPECT_NEAR(right->Layout().front().x, 400 - w, 0.5f);
    FontInstance* f = Font::Get(FontFace::Body, 40);
    EXPECT_NEAR(right->Layout().front().baseline, -200 + f->descent(), 0.5f);
    Text* top = Make("Nhiệm vụ", {800, 400}, TextAnchor::UpperLeft);
    EXPECT_NEAR(top->Layout().front().baseline, 200 - f->ascent(), 0.5f);
}

TEST_F(TextLayoutTest, InkBoundsReachTheMarksAboveAndBelow) {
    // "Ệ" carries a circumflex and a dot above the cap height and a dot under the baseline.
    Text* plain = Make("E", {800, 400}, TextAnchor::MiddleCenter, FontFace::Display, 80);
    Text* marked = Make("Ệ", {800, 400}, TextAnchor::MiddleCenter, FontFace::Display, 80);
    Rect e = plain->inkBounds(), m = marked->inkBounds();
    ASSERT_GT(e.width, 0);
    float baseline = plain->Layout().front().baseline;
    EXPECT_NEAR(e.yMin(), baseline, 2);
    EXPECT_GT(m.yMax(), e.yMax() + 8) << "marks above";
    EXPECT_LT(m.yMin(), e.yMin() - 4) << "mark below";
    EXPECT_TRUE(marked->FitsRect());
    // In a box just as tall as the plain letter the marks stick out; a line cut off by truncation fails too.
    RectTransform* rt = marked->rectTransform();
    rt->SetSizeDelta({800, e.height + 2});
    EXPECT_FALSE(marked->FitsRect());
    Text* cut = Make("Cửa hàng Chúc mừng", {200, 60}, TextAnchor::UpperLeft, FontFace::Body, 40);
    cut->verticalOverflow = VerticalWrapMode::Truncate;
    EXPECT_EQ(cut->lineCount(), 1);  // of two
    EXPECT_FALSE(cut->FitsRect());
    // Without wrapping a long line leaves the box sideways.
    Text* wide = Make("HOÀN THÀNH NHIỆM VỤ", {300, 200}, TextAnchor::MiddleCenter, FontFace::Display, 60);
    wide->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_LT(wide->inkBounds().xMin(), -150);
    EXPECT_FALSE(wide->FitsRect());
}

TEST_F(TextLayoutTest, BestFitShrinksToTheLargestSizeThatFits) {
    // Two lines of 76 do not fit a 150-high ribbon; best fit finds one line at a smaller size.
    Text* t = Make("HOÀN THÀNH NHIỆM VỤ", {600, 150}, TextAnchor::MiddleCenter, FontFace::Display, 76);
    EXPECT_FALSE(t->FitsRect());
    EXPECT_EQ(t->shownFontSize(), 76);
    t->bestFit = true;
    EXPECT_TRUE(t->FitsRect());
    int size = t->shownFontSize();
    EXPECT_LT(size, 76);
    EXPECT_GE(size, t->bestFitMinSize);
    // One size up would not fit.
    Text* bigger =
        Make("HOÀN THÀNH NHIỆM VỤ", {600, 150}, TextAnchor::MiddleCenter, FontFace::Display, size + 1);
    EXPECT_FALSE(bigger->FitsRect());
    // A text that fits keeps its size; the floor holds when nothing fits.
    t->SetText("OK");
    EXPECT_EQ(t->shownFontSize(), 76);
    t->SetText("HOÀN THÀNH NHIỆM VỤ HOÀN THÀNH NHIỆM VỤ HOÀN THÀNH NHIỆM VỤ");
    t->bestFitMinSize = 60;
    EXPECT_EQ(t->shownFontSize(), 60);
    EXPECT_FALSE(t->FitsRect());
}

// A best-fit text tries many pixel sizes while it lays out, and a survival game's changing texts keep
// asking for new ones: each face is opened once and set to the size an instance needs, so that sizes
// cost no open face each (over 100 KB apiece), and every size still measures as a face opened at it.
TEST_F(TextLayoutTest, PixelSizesShareOneOpenFaceAndMeasureAsTheirOwn) {
    struct Measure {
        float advance, kerning, ascent, lineSkip;
    };
    auto measure = [](int px) {
        FontInstance* f = Font::Get(FontFace::Display, px);
        return Measure{f->Glyph('W').advance, f->Kerning('A', 'V'), f->ascent(), f->lineSkip()};
    };
    const int sizes[] = {12, 80, 33, 57, 120};
    std::vector<Measure> alone;
    for (int px : sizes) {
        Font::Reset();
        alone.push_back(measure(px));
    }
    Font::Reset();
    for (int px = 10; px <= 130; px += 3) {
        Font::Get(FontFace::Display, px)->Glyph('e');
        Font::Get(FontFace::Body, px)->Glyph('e');
    }
    EXPECT_LE(Font::openFaceCount(), 3);  // the two faces and the fallback, however many sizes
    for (size_t i = 0; i < std::size(sizes); ++i) {
        Measure shared = measure(sizes[i]);
        EXPECT_EQ(shared.advance, alone[i].advance) << sizes[i];
        EXPECT_EQ(shared.kerning, alone[i].kerning) << sizes[i];
        EXPECT_EQ(shared.ascent, alone[i].ascent) << sizes[i];
        EXPECT_EQ(shared.lineSkip, alone[i].lineSkip) << sizes[i];
    }
    EXPECT_GT(alone[4].advance, alone[0].advance * 5);  // the sizes do differ
}

// Drawn through the overlay pass with SDL's software renderer.
class TextRenderTest : public RenderTest {
protected:
    void TearDown() override {
        Fonts::ResetCandidates();
        Font::Reset();
        RenderTest::TearDown();
    }
    // Pixels in a box that differ clearly from black.
    int LitPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb p = PixelAt(x, y);
                if (p.r + p.g + p.b > 200) ++n;
            }
        return n;
    }
};

TEST_F(TextRenderTest, VietnameseRendersGlyphsWithTheirMarks) {
    MakeCamera();
    Canvas* canvas = UIFactory::CreateCanvas(*scene, "Canvas");
    // 540 x 960 view: canvas units are half a pixel. The text box is 1000 x 200 units at the centre.
    Text* t = UIFactory::CreateText(*scene, "Title", canvas->transform,
                                    UILayout::At({0.5f, 0.5f}, {0, 0}, {1000, 200}), "Chúc mừng",
                                    FontFace::Display, 100, TextAnchor::MiddleCenter, Color::white());
    Draw();
    int lit = LitPixels(20, 430, 520, 530);
    EXPECT_GT(lit, 1500) << "the text drew";
    // The glyph pictures exist and a stacked mark rises above the plain letter.
    FontInstance* f = Font::Get(FontFace::Display, 50);
    const GlyphInfo& plain = f->RenderedGlyph('e', renderer);
    const GlyphInfo& stacked = f->RenderedGlyph(0x1EC3, renderer);  // ể
    EXPECT_GT(plain.picture.w, 0);
    EXPECT_GT(stacked.picture.h, plain.picture.h);
    EXPECT_GT(stacked.top, plain.top + 5);
    // Nothing is drawn outside the canvas text's neighbourhood.
    EXPECT_EQ(LitPixels(0, 0, kW, 300), 0);
    t->SetText("");
    Draw();
    EXPECT_EQ(LitPixels(20, 430, 520, 530), 0);
}

TEST_F(TextRenderTest, MissingFontLogsAndFallsBack) {
    Fonts::SetCandidates(FontFace::Display, {"/nonexistent/Missing-Bold.otf"});
    Font::Reset();
    MakeCamera();
    Canvas* canvas = UIFactory::CreateCanvas(*scene, "Canvas");
    Text* t = UIFactory::CreateText(*scene, "Title", canvas->transform,
                                    UILayout::At({0.5f, 0.5f}, {0, 0}, {1000, 200}), "Cửa hàng",
                                    FontFace::Display, 100, TextAnchor::MiddleCenter, Color::white());
    EXPECT_GT(t->preferredWidth(), 100.f);
    Draw();
    EXPECT_TRUE(Logged("/nonexistent/Missing-Bold.otf"));
    EXPECT_GT(LitPixels(20, 430, 520, 530), 800);
}

// Glyph entries keep their address however many others are met (texts hold on to them while laying out),
// and freeing the pages makes every glyph, from the table of common ones or not, rasterise again.
TEST_F(TextRenderTest, GlyphsKeepTheirPlaceAndRasteriseAgainAfterThePagesGo) {
    FontInstance* f = Font::Get(FontFace::Body, 37);
    const uint32_t kept[] = {'A', '?', 0x1EC3 /* ể */,
                             0x4E00 /* one the faces may lack: the fallback's, or '?' */};
    std::vector<const GlyphInfo*> entries;
    for (uint32_t cp : kept) {
        entries.push_back(&f->RenderedGlyph(cp, renderer));
        EXPECT_TRUE(entries.back()->rasterised) << cp;
    }
    EXPECT_NE(entries[0]->picture.texture, nullptr);
    EXPECT_NE(entries[2]->picture.texture, nullptr);
    for (uint32_t cp = 32; cp < 400; ++cp) f->RenderedGlyph(cp, renderer);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(&f->Glyph(kept[i]), entries[i]) << kept[i];
        EXPECT_TRUE(entries[i]->rasterised) << kept[i];
    }
    Font::ReleaseTextures();
    EXPECT_EQ(Font::atlasPageCount(), 0);
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i]->rasterised) << kept[i];
        EXPECT_EQ(entries[i]->picture.texture, nullptr) << kept[i];
    }
    EXPECT_NE(f->RenderedGlyph('A', renderer).picture.texture, nullptr);
    EXPECT_NE(f->RenderedGlyph(0x1EC3, renderer).picture.texture, nullptr);
    EXPECT_GT(Font::atlasPageCount(), 0);
}
